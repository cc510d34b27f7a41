/*
 * Reads whole files and replaces files and folders so that a crash does not leave a half-written
 * one. A write goes to a temporary file beside the target, is synced, renamed over the target and
 * made lasting by syncing the folder. Each of these steps passes through RunStep, which first asks
 * the innermost WriteFault of the thread whether to fail. Failures surface as std::system_error
 * built from errno, which is why errno must be read before anything else can change it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/file_descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The rename carries the temporary file's mode over to the target.
constexpr mode_t kOwnerOnly = 0600;
thread_local const WriteFault* innermostFault = nullptr;

// The default argument is evaluated at the call, so errno is taken before the message is put
// together.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", verb, path.string()));
}

// Runs one step of a write; `action` answers whether it worked and leaves the cause in errno if not.
template <class Action>
void RunStep(WriteStep step, const fs::path& path, Action action) {
  // In the order of WriteStep, whose value is the index.
  constexpr std::string_view kVerbs[] = {"create", "write", "sync", "replace", "sync the folder of"};
  const std::string_view verb = kVerbs[static_cast<int>(step)];
  if (WriteFault::Strikes(step, path)) Fail(verb, path, EIO);
  if (!action()) Fail(verb, path);
}

// One call may take just part of the bytes: if 4 of 10 are written, the loop goes on with the
// other 6. A call interrupted by a signal is repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

void WriteAndRename(const fs::path& temporary, const fs::path& path, std::string_view bytes) {
  // O_TRUNC empties a temporary file left by an earlier crash, and O_NOFOLLOW refuses a symbolic
  // link in its place.
  const FileDescriptor file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly));
  RunStep(WriteStep::Create, path, [&] { return file.IsOpen(); });
  RunStep(WriteStep::Write, path, [&] { return WriteAll(file.Get(), bytes); });
  // Must come before the rename, or a crash could leave the new name on content that never reached
  // the disk.
  RunStep(WriteStep::Sync, path, [&] { return ::fsync(file.Get()) == 0; });
  RunStep(WriteStep::Rename, path, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; });
}

void SyncFolderOf(const fs::path& path) {
  // Made absolute because a bare file name has an empty parent path, which cannot be opened.
  const fs::path folder = fs::absolute(path).parent_path();
  const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder and say so with EINVAL.
  RunStep(WriteStep::SyncFolder, path,
          [&] { return directory.IsOpen() && (::fsync(directory.Get()) == 0 || errno == EINVAL); });
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file.IsOpen()) Fail("open", path);
  std::string bytes;
  char block[16384];
  while (const ssize_t count = ::read(file.Get(), block, sizeof block)) {
    // A folder can be opened for reading and fails only here; it counts as no file.
    if (count < 0 && errno == EISDIR) return std::nullopt;
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(block, static_cast<size_t>(count));
  }
  return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  // Kept in the same folder because a rename cannot cross file systems.
  const fs::path temporary = path.string() + ".tmp";
  fs::create_directories(fs::absolute(path).parent_path());
  try {
    WriteAndRename(temporary, path, bytes);
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Outside the try block, since the temporary file has become the target by now. If this throws,
  // the new content is already in place.
  SyncFolderOf(path);
}

void ReplaceFolder(const fs::path& staged, const fs::path& target) {
  // Swaps the two names in one step, after which `staged` holds the old folder and is removed at
  // the end.
  if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
    // There is nothing to exchange with, or the file system cannot: then a crash here leaves no folder, not a mixed
    // one.
    if (errno != ENOENT && errno != EINVAL) Fail("replace", target);
    const fs::path retired = staged.string() + ".old";
    fs::remove_all(retired);
    // The target is moved aside only if there is something to take its place.
    if (fs::exists(target) && fs::exists(staged)) fs::rename(target, retired);
    fs::rename(staged, target);
    fs::remove_all(retired);
  }
  SyncFolderOf(target);
  fs::remove_all(staged);
}

// Faults form a stack through outer_. They must end in the reverse order of their creation and on
// the same thread, as local variables do.
WriteFault::WriteFault(Predicate fails) : fails_(std::move(fails)), outer_(std::exchange(innermostFault, this)) {}

WriteFault::WriteFault(WriteStep failingStep)
    : WriteFault([failingStep](WriteStep step, const fs::path&) { return step == failingStep; }) {}

WriteFault::~WriteFault() { innermostFault = outer_; }

// Only the innermost fault is asked; the outer ones rest until it ends.
bool WriteFault::Strikes(WriteStep step, const fs::path& path) {
  return innermostFault && innermostFault->fails_(step, path);
}

}  // namespace platform
