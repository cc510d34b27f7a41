#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "schemas/my_log.pb.h"

namespace ZtFramework {

// The current user's two action-log files, each one encoded batch. Failures to read or write throw.
class ActionLogFiles {
 public:
  using Batch = my::log::UploadActionLogReq;

  // A larger cache file is dropped, which bounds the log while no server takes it.
  static constexpr std::uintmax_t kLargestCache = 51200;

  ActionLogFiles();

  // The entries that were not yet sent.
  const std::filesystem::path& CachePath() const { return cache_; }

  std::optional<std::uintmax_t> CacheSize() const;

  // Nothing when the file is missing, too large or damaged.
  std::optional<Batch> ReadCache() const;
  std::optional<Batch> ReadUpload() const;

  void WriteCache(const Batch& batch) const;
  void WriteUpload(const Batch& batch) const;
  // Makes `batch`, read from the cache file, the upload file. An interruption may repeat entries but loses none.
  void MoveCacheToUpload(const Batch& batch) const;
  void DeleteUpload() const;
  void DeleteBoth() const;

 private:
  std::filesystem::path cache_;
  std::filesystem::path upload_;  // the batch that was sent last and is not yet acknowledged
};

}  // namespace ZtFramework
