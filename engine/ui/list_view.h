#pragma once

#include <map>
#include <string_view>

#include "engine/templates/node_pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

namespace engine {

class ListView;

// What a list shows.
class IListSource {
 public:
  virtual ~IListSource() = default;

  virtual int GetNumberOfCells() = 0;
  // Along the list's axis.
  virtual float GetCellViewSize(int index) = 0;
  // Takes a cell with `list.TakeCell` and fills it; called whenever the cell comes into view.
  virtual Node& GetCellView(ListView& list, int index) = 0;
};

// A scroll view that has nodes only for the cells in view, and reuses them.
class ListView : public ScrollView {
 public:
  float spacing = 0;
  float paddingStart = 0;
  float paddingEnd = 0;

  // The list reloads in the next frame, and stops asking when the source is gone.
  template <class Source>
  void SetSource(Source& source) {
    source_ = &source;
    sourceLifetime_ = source;
    reloadDue_ = true;
  }
  // Drops all cells and asks the source anew, at once.
  void Reload();
  // A cell from the template, new or used.
  Node& TakeCell(std::string_view templateName) { return pool_->Take(templateName, Content()); }

  int CellCount() const { return static_cast<int>(spans_.size()); }
  // Null while that cell is out of view.
  Node* CellAt(int index) const;
  // -1 when nothing is in view.
  int FirstVisibleIndex() const { return cells_.empty() ? -1 : cells_.begin()->first; }
  int LastVisibleIndex() const { return cells_.empty() ? -1 : cells_.rbegin()->first; }
  // The offset at which the cell starts at the view's edge.
  float OffsetOf(int index) const;

  // Brings a cell to the view's edge; at once when `seconds` is 0.
  Tween JumpTo(int index, float seconds = 0, Ease ease = Ease::OutQuad);
  bool IsJumping() const { return jump_.IsActive(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Span {
    float start;
    float end;
  };

  bool HasSource() const { return source_ && !sourceLifetime_.IsOver(); }
  bool IsInView(int index) const;
  void RefreshCells();
  void ShowCell(int index);

  IListSource* source_ = nullptr;
  Lifetime sourceLifetime_;
  bool reloadDue_ = false;
  std::vector<Span> spans_;
  std::map<int, Ref<Node>> cells_;
  Ref<NodePool> pool_;
  Tween jump_;
};

}  // namespace engine
