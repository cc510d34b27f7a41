/*
 * Keeps a user's unsent log entries and the batch in flight in two separate files. Entries gather
 * in the cache file, MoveCacheToUpload turns them into the upload file, and DeleteUpload ends the
 * cycle. Both paths are fixed at construction from the current user number, so another user needs
 * a new object.
 */
#include "framework/telemetry/action_log_files.h"

#include "framework/startup/global_info.h"
#include "framework/util/utility.h"
#include "platform/damaged_file.h"
#include "platform/files.h"

namespace ZtFramework {
namespace {

// For user 42 and "_operatelog.save" the file name is "42_operatelog.save".
std::filesystem::path PathEndingIn(const char* ending) {
  return std::filesystem::path(Utility::CacheDirectory("operatelog")) /
         (std::to_string(GlobalInfo::Instance().UniqueUserID) + ending);
}

std::optional<ActionLogFiles::Batch> ReadBatch(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = platform::ReadFile(path);
  if (!bytes) return std::nullopt;
  ActionLogFiles::Batch batch;
  if (!batch.ParseFromString(*bytes)) {
    platform::SetDamagedFileAside(path, "it holds no action log");
    return std::nullopt;
  }
  // Fields that this build's schema does not know are dropped here, so they are not written out
  // again with the batch.
  batch.DiscardUnknownFields();
  return batch;
}

}  // namespace

ActionLogFiles::ActionLogFiles()
    : cache_(PathEndingIn("_operatelog.save")), upload_(PathEndingIn("_upload_operatelog.save")) {}

std::optional<std::uintmax_t> ActionLogFiles::CacheSize() const {
  // file_size throws for a missing file, so existence is checked first.
  if (!std::filesystem::exists(cache_)) return std::nullopt;
  return std::filesystem::file_size(cache_);
}

std::optional<ActionLogFiles::Batch> ActionLogFiles::ReadCache() const {
  // An empty optional compares as less than any number, so a missing file passes this test and
  // ReadBatch returns nothing for it. A file of exactly 51200 bytes is still read.
  return CacheSize() > kLargestCache ? std::nullopt : ReadBatch(cache_);
}

std::optional<ActionLogFiles::Batch> ActionLogFiles::ReadUpload() const { return ReadBatch(upload_); }

void ActionLogFiles::WriteCache(const Batch& batch) const {
  platform::WriteFileAtomically(cache_, batch.SerializeAsString());
}

void ActionLogFiles::WriteUpload(const Batch& batch) const {
  platform::WriteFileAtomically(upload_, batch.SerializeAsString());
}

void ActionLogFiles::MoveCacheToUpload(const Batch& batch) const {
  // The write must come before the removal: a stop between the two leaves the entries in both
  // files. It replaces an earlier upload file, so that batch must be finished with by then.
  WriteUpload(batch);
  std::filesystem::remove(cache_);
}

void ActionLogFiles::DeleteUpload() const { std::filesystem::remove(upload_); }

// Removing a file that does not exist is no error, so this works in any state.
void ActionLogFiles::DeleteBoth() const {
  std::filesystem::remove(cache_);
  DeleteUpload();
}

}  // namespace ZtFramework
