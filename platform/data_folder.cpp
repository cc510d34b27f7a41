/*
 * Chooses, creates and locks the folder for the game's data. The lock sits on an open descriptor
 * of the folder itself, so no lock file is needed.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>
#include <cstring>

#include "platform/setup_error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

int OpenWritableFolder(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Creating files in a folder takes both write and search permission. A -1 from any step leads to
  // the one throw below.
  const int folder = !error && ::access(path.c_str(), W_OK | X_OK) == 0
                         ? ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                         : -1;
  if (folder < 0) {
    throw SetupError(fmt::format("cannot write to the data folder {}: {}", path.string(),
                                 error ? error.message() : std::strerror(errno)));
  }
  return folder;
}

}  // namespace

// path_ must stay declared before lock_, because members are initialised in that order and lock_
// is opened from path_.
DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)), lock_(OpenWritableFolder(path_)) {
  // The system drops the lock with the process, so a crash leaves nothing to clean up.
  if (::flock(lock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw SetupError(fmt::format("the game is already running on the data folder {}", path_.string()));
  }
}

fs::path DataFolder::DefaultPath() {
  // An XDG_DATA_HOME that is empty or relative is passed over in favour of HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data) / "tovanji";
  if (const char* home = std::getenv("HOME"); home && home[0]) return fs::path(home) / ".local/share/tovanji";
  throw SetupError("there is no home folder to keep the game's data in; name one with --data-dir");
}

}  // namespace platform
