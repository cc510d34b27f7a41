#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Whole files under the private folder, by relative path. A key text that is not empty enciphers the file.
namespace ZtFramework::LocalCacheHelper {

// False when the path is blank, or when the write failed: then the cause is logged and the file is still whole.
// Throws CryptographicError for a key of the wrong length.
bool Save(std::string_view path, std::string_view bytes, std::string_view key = {});
// The producer is called only when the path is usable.
bool Save(std::string_view path, const std::function<std::string()>& producer, std::string_view key = {});

// Nothing when there is no such file. Throws when it cannot be read or deciphered.
std::optional<std::string> Get(std::string_view path, std::string_view key = {});

// The decoder is called only when there is a file.
template <class Decoder, class T = std::invoke_result_t<Decoder, std::string>>
std::optional<T> Get(std::string_view path, Decoder decoder, std::string_view key) {
  std::optional<std::string> bytes = Get(path, key);
  if (!bytes) return std::nullopt;
  return decoder(std::move(*bytes));
}

bool Exists(std::string_view path);
std::string GetFullPath(std::string_view path);
void Delete(std::string_view path);

// Replaces the target folder by a copy of the source. Throws std::invalid_argument when one holds the other.
void CopyDirectory(std::string_view source, std::string_view target);
void RecursiveCopyDirectory(const std::string& fullSource, const std::string& fullTarget);
// Empties the folder and keeps it.
void ClearDirectory(std::string_view path);

}  // namespace ZtFramework::LocalCacheHelper
