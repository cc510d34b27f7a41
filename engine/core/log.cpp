/*
 * Passes each message to one spdlog logger and then to the registered listeners, holding one mutex
 * throughout. The first sink is the console and stays for good; OpenFile puts a rotating file
 * behind it, and CloseFile cuts the list back to the console.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

// 1 MiB, after which the file is rotated.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOldFilesKept = 1;

// The log outlives every game in the process, so it is not one of the singletons.
struct LogState {
  LogState() {
    logger.set_level(spdlog::level::debug);
    logger.flush_on(spdlog::level::info);
    logger.set_error_handler([](const std::string&) {});  // A full disk must not flood the console.
    logger.sinks().front()->set_level(spdlog::level::warn);
    logger.set_pattern("[%l] %v");
  }

  // Recursive, because a listener may log in its turn and OpenFile calls CloseFile with the lock
  // held. The sinks are of spdlog's single-threaded kind and do no locking of their own.
  std::recursive_mutex mutex;
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<const LogListener::Callback*> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    // Exceptions are logged as errors, as spdlog has no level for them.
    default: return spdlog::level::err;
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  const std::lock_guard lock(State().mutex);
  State().logger.log(ToSpdlog(level), message);
  // Goes through a copy, so that a listener that registers another does not upset the loop.
  for (const auto* listener : std::vector(State().listeners)) (*listener)(level, message);
}

void Log::Exception(std::string_view context, const std::exception_ptr& error) {
  try {
    // The pointer must not be null, as rethrow_exception demands.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    Write(LogLevel::Exception, fmt::format("{}: {}", context, known.what()));
  } catch (...) {
    Write(LogLevel::Exception, fmt::format("{}: unknown error", context));
  }
}

void Log::SetConsoleLevel(LogLevel level) { State().logger.sinks().front()->set_level(ToSpdlog(level)); }

void Log::OpenFile(const std::filesystem::path& path) {
  // Opened before the old file is closed, so a failure that throws here leaves the old one in use.
  auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), kMaxFileBytes, kOldFilesKept);
  file->set_level(spdlog::level::info);
  file->set_pattern("%Y-%m-%d %T.%e [%l] %v");
  const std::lock_guard lock(State().mutex);
  CloseFile();
  State().logger.sinks().push_back(std::move(file));
}

void Log::CloseFile() {
  const std::lock_guard lock(State().mutex);
  State().logger.sinks().resize(1);
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(State().mutex);
  // The list holds the member's address, which the destructor must take out again.
  State().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, &callback_);
}

}  // namespace engine
