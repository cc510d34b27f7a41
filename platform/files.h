#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole file, or nothing if there is none. Throws std::system_error if it exists and cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file so that a crash at any moment leaves either the old content or the new, creating missing folders.
// Every file of the game is written through here. Throws std::system_error naming the path and the failed step.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Puts the folder `staged` in the place of `target` in one step and removes what was there. Throws std::system_error.
void ReplaceFolder(const std::filesystem::path& staged, const std::filesystem::path& target);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

// While it lives, `fails` is asked before each step of each write on this thread and may make that step fail.
class WriteFault {
 public:
  using Predicate = std::function<bool(WriteStep, const std::filesystem::path&)>;

  explicit WriteFault(Predicate fails);
  explicit WriteFault(WriteStep failingStep);
  ~WriteFault();
  WriteFault(const WriteFault&) = delete;
  WriteFault& operator=(const WriteFault&) = delete;

  static bool Strikes(WriteStep step, const std::filesystem::path& path);

 private:
  Predicate fails_;
  const WriteFault* outer_;
};

}  // namespace platform
