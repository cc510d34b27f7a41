#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace engine {

class Graphic;
class DrawList;

// The one order that drawing and the hit test share: by sorting layer, then sorting order, then the tree.
class DrawOrder : public Singleton<DrawOrder> {
 public:
  // Fills `list` with the current picture.
  void Draw(DrawList& list);
  // The nodes whose graphics catch the pointer at a screen point, topmost first.
  std::vector<Node*> Raycast(Vec2 screenPoint);

 private:
  // What a node inherits from those above it.
  struct Context {
    int sortKey = 0;
    float alpha = 1;
    bool catchesPointer = true;
    Rect clip = kScreenRect;
  };
  struct Item {
    Graphic* graphic;
    Context context;
    int sequence;
  };

  void Refresh();
  void Collect(const Node& node, Context context);
  static void Apply(Component& component, Context& context);

  std::vector<Item> items_;
};

}  // namespace engine
