/*
 * Hands each message unchanged to engine::Log::Write, at the level that belongs to the function
 * called. Of an exception only the what() text is passed on.
 */
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"

// Logs a ready-made text; engine::Log also formats.
namespace ZtFramework::DebugEx {

inline void Log(std::string_view message) { engine::Log::Write(engine::LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { engine::Log::Write(engine::LogLevel::Warning, message); }
inline void LogError(std::string_view message) { engine::Log::Write(engine::LogLevel::Error, message); }
inline void LogException(const std::exception& error) { engine::Log::Write(engine::LogLevel::Exception, error.what()); }

}  // namespace ZtFramework::DebugEx
