#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/messages.h"
#include "platform/date_time.h"
#include "schemas/VozozIzadAI.pb.h"

namespace ZtGame {

// A level's entry in the seed cache.
struct LevelSeed {
  int seed = 0;
  // The number of face kinds, within the face table; 0 when the entry names none.
  int fillCount = 0;
  // The curve, the bot value and the difficulty level.
  std::vector<int> info;
  float diffValue = 0;
  bool isFromServer = false;
};

// Keeps the seeds that map levels were or will be dealt with, and trades play logs for new seeds with the AI service.
class LevelSeedManager : public engine::Singleton<LevelSeedManager> {
 public:
  // Loads the cache; an unreadable file is deleted.
  void Initialize();
  static std::string GetCachePath(int userId);
  // Writes the cache once it has been loaded.
  void MustSaveCache() const;

  bool CanUseAIPromotion() const;
  bool NotCanUseAIPromotion() const;

  std::optional<LevelSeed> GetLevelSeed(int levelId) const;
  // Marks the level's entry as seen, or adds one when `info` has its three values.
  void SaveLevelSeed(int levelId, int seed, int fillCount, std::span<const int> info, float diffValue);

  // Keeps the log of an early level that is no replay, and sends the logs after a win.
  void SaveAIOperationLogData(MTUserGameInfo log);
  // Sends the logs up to the highest level won. They stay until an answer arrives.
  void SendAllAIOperationDataIntegrity();
  // What that would send; none when no request is due.
  std::optional<MTLevelSeedRequest> BuildRequest();
  void SyncFromServer(std::string_view replyBytes);

  const SeedAndAICachedForClient& Cache() const { return cache_; }

  // When the game last came to the foreground; time spent away does not count as the service's delay.
  platform::DateTime adEndTime;

 private:
  static constexpr int kResends = 2;

  std::optional<int> HighestLevelWon() const;
  void ReportResponseTime();
  void Merge(const MTLevelSeedItem& answer);

  SeedAndAICachedForClient cache_;
  bool loaded_ = false;
  int resendsLeft_ = kResends;
  platform::DateTime requestTime_;
};

}  // namespace ZtGame
