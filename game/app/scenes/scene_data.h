#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/event_payloads.h"
#include "game/data/ids/enums.h"

namespace game::match3 {
enum PDifficultyDesc : int;
}

namespace ZtGame {

struct EnterChallengeGameSceneExtraData {
  bool PlayAdWhenRetry = false;
  bool PlayAdWhenRevive = false;
};

// What one scene hands to the next.
class ISceneData {
 public:
  virtual ~ISceneData() = default;

  // The key under which the tunnel files the record.
  virtual EnumSceneName Name() const = 0;

  // Decimal for a map level; a challenge level's is a text like "12_1_2".
  const std::string& LevelId() const { return levelId_; }
  virtual void SetLevelId(std::string levelId) { levelId_ = std::move(levelId); }
  // 0 when the id is not a number.
  virtual int IntLevelId() const;

  TileGameType GameType = TileGameType::Normal;
  EnumGameFeature GameFeature = EnumGameFeature::None;
  // Sprite names; empty leaves the scene's own.
  std::string GameBackGround;
  std::string GameBackGroundTb;
  std::string GameBackGroundLineLeft;
  std::string GameBackGroundLineRight;
  std::optional<EnterChallengeGameSceneExtraData> ExtraData;
  std::string FromWhere;

 private:
  std::string levelId_;
};

// The record of a level scene. Brain training has a scene of its own, but its record is filed under GameScene too.
struct IGameSceneData : ISceneData {
  EnumSceneName Name() const final { return EnumSceneName::GameScene; }

  int PetId = 0;  // the pet that joins the level
};

// For a map level or a brain-training level.
struct ToGameSceneData final : IGameSceneData {
  // Also picks the backgrounds: those of a hard level, or else its chapter's.
  void SetLevelId(std::string levelId) override;

  game::match3::PDifficultyDesc difficulity{};
};

struct ToChallengeGameSceneData final : IGameSceneData {
  ToChallengeGameSceneData() { GameType = TileGameType::Challenge; }

  // The player's current map level, which has nothing to do with LevelId.
  int IntLevelId() const override { return intLevelId_; }
  void SetIntLevelId(int levelId) { intLevelId_ = levelId; }

 private:
  int intLevelId_ = 0;
};

struct ToLobbySceneData final : ISceneData {
  EnumSceneName Name() const override { return EnumSceneName::LobbyHome; }

  std::function<void()> AfterEnterLobbyAction;
  int difficulity = 0;
  int GameLevel = 0;
  bool IsGameSuccess = false;  // set by the result dialogs, not by leaving through the settings
  bool IsShowInterestAdSuccess = false;
  EventDataCollectionUserAsset SuccessData;  // the won level's rewards
  std::string ToWhere;
};

struct ToChallengeLobbySceneData final : ISceneData {
  EnumSceneName Name() const override { return EnumSceneName::LobbyChallenge; }

  int FragmentId = 0;
  EventDataCollectionUserAsset SuccessData;  // the won level's goods
};

// Goes to the card-flip lobby but is filed under the challenge lobby's key, which takes no record of this type. No
// scene reads one for the card-flip lobby.
struct ToFlopLobbySceneData final : ISceneData {
  EnumSceneName Name() const override { return EnumSceneName::LobbyChallenge; }
};

}  // namespace ZtGame
