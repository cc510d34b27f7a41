#pragma once

#include <optional>
#include <vector>

#include "engine/task/task.h"
#include "game/data/messages.h"
#include "game/play/tiles/tile_item_handle.h"
#include "schemas/VozozIzadAI.pb.h"
#include "tools/panels/board_snapshot.h"

namespace ZtGame {

// Plays one click log on the level's board, a step at a time in either direction. The level is neither won nor lost
// by it, so that the last step can be taken back too. Whatever does not fit the board is refused with a PanelError.
class ClickLogReplay : public Object {
 public:
  // Builds the logged level with the logged faces. A shuffle's flight heads for `dicePosition`.
  ClickLogReplay(TileItemManager& board, MTUserBehaviorNew log, Vec2 dicePosition);

  // The steps may be taken only while the board is at rest.
  bool IsAtRest() const;
  void StepForward();
  void StepBack();

  const MTUserBehaviorNew& ClickLog() const { return mTUserBehaviorNew; }
  // The number of the tile that is tapped next; nothing after the last tap.
  std::optional<int> NextTap() const;
  // False once another panel has rebuilt the board.
  bool OwnsBoard() const { return static_cast<bool>(firstTile_); }

 private:
  // How things stood before a step.
  struct RecordClickTileInfo {
    BoardSnapshot board;
    int tapIndex = 0;
    int propIndex = 0;
    int lastClickNumber = 0;
  };
  using Numbers = google::protobuf::RepeatedField<int>;
  using Faces = google::protobuf::RepeatedPtrField<MTTileBaseInfo>;

  TileItemHandle& Tile(int number) const;
  bool TakesFace(const MTTileBaseInfo& info) const;
  void CheckFaces(const Faces& faces) const;
  const MTPropInfo* DueProp() const;
  void Tap(int number);

  void HandleProp(const MTPropInfo& use);
  Task<> PlayProp(MTPropInfo use);
  // Answers the places to which the tiles went back.
  Task<std::vector<LayoutPoint>> UnDOProp(Numbers numbers, int count);
  Task<> MatchProp(Numbers numbers);
  void HandleDice(const Faces& faces);

  Ref<TileItemManager> tileItemManager;
  MTUserBehaviorNew mTUserBehaviorNew;
  Vec2 dicePosition_;
  Ref<TileItemHandle> firstTile_;
  std::vector<RecordClickTileInfo> recordClickTileList;
  // The next tap and the next prop use in the log.
  int int_index = 0;
  int propIndex_ = 0;
  int lastClickNumber = 0;
  bool isPropAtWork_ = false;
};

}  // namespace ZtGame
