#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// A card that turns over to show a prop. Its clip calls `OnTimeToShowImage` as the face turns up, then `OnFlipEnd`.
class PropFlipNodeView : public Component {
 public:
  std::string PropImg;
  int PropNum = 0;
  Action OnFlipEndCallBack;

  void UpdateData(std::string propImg, int propNum);
  void OnTimeToShowImage();
  void OnFlipEnd();

  void Describe(Fields& fields) override;
};

}  // namespace ZtGame
