#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

// The game's log. Any thread may write. An error means a defect or damage: it fails tests and scenarios.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
// Reports an exception that nobody handles; `context` says what was running.
void Exception(std::string_view context, const std::exception_ptr& error);

// Sets the lowest level that reaches standard error (at first Warning).
void SetConsoleLevel(LogLevel level);
// Also writes Info and above to a file of bounded size. Throws when the file cannot be opened.
void OpenFile(const std::filesystem::path& path);
void CloseFile();

}  // namespace Log

// Hears every log line while it exists, on the thread that wrote the line.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Callback callback_;
};

// Runs a callback on behalf of the frame loop: what it throws is logged and the frame goes on.
template <class F>
void Guarded(std::string_view context, F&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    Log::Exception(context, std::current_exception());
  }
}

}  // namespace engine
