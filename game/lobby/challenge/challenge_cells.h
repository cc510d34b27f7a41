#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "game/data/challenge/challenge_view_data.h"
#include "game/data/event_payloads.h"
#include "game/prelude.h"

namespace ZtGame {

using FragmentTouch = std::function<void(EnumFragmentStatus status, const std::string& levelId)>;

// One picture, with a cover over each piece that is still to be won.
class ChallengeImageCellView : public Component {
 public:
  FragmentTouch OnTouchCellAction;

  // `index` is the picture's place in its theme, 1 or 2.
  void SetData(const UIThemeImageData& data, int index);
  // Puts the cover of a piece that has just been won back, and lets it fly off.
  void PlayUncoverAnimation(int fragmentId);
  // Lets a chest rise from the piece and ends when its rewards have been claimed.
  Task<> PlayGotChestBoxAnimation(int fragmentId, EventDataCollectionUserAsset rewards);

 private:
  Node& Cover(int position) const;
  void ShowFragment(Node& cover, const UIFragmentItemData& fragment, std::string levelId);
};

// The page of one theme: two pictures.
class ChallengeItemRender : public Component {
 public:
  void SetData(const ChallengeWeek& data, const FragmentTouch& onTouch);
  // Counted from 0; null when the page has no such picture.
  ChallengeImageCellView* Picture(int imgCellIndex) const;
  Task<> PlayGotChestBoxAnimation(int imgCellIndex, int fragmentId, EventDataCollectionUserAsset rewards);
};

}  // namespace ZtGame
