/*
 * Unpacks a zip archive from memory with libzip. UnZip walks the entries in order, has SafeName
 * check each name before a path is made from it, and writes what ReadEntry returns. Entries
 * written before an error stay on disk, which is why Install unpacks into a staging folder.
 */
#include "game/app/hot_update/zip_file_helper.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/files.h"

namespace ZtGame::ZipFileHelper {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr size_t kBlockSize = 2048;
// Far above any real package; it keeps a tiny archive from filling the disk.
constexpr size_t kMaxUnpackedBytes = size_t{256} << 20;

Archive Open(std::string_view bytes) {
  // The zero leaves ownership of the bytes with the caller, so they must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!archive) {
    // libzip takes over the source only when opening succeeds; after a failure it still has to be
    // freed here.
    zip_source_free(source);
    throw std::runtime_error("the package is not a zip archive");
  }
  return {archive, zip_discard};
}

fs::path SafeName(const char* name) {
  std::string portable = name ? name : "";
  std::ranges::replace(portable, '\\', '/');
  fs::path path = portable;
  // Whole path parts are compared, so "a..b" is accepted and "a/../b" is refused. Backslashes were
  // turned into slashes first, so "a\..\b" is refused as well.
  if (path.empty() || path.is_absolute() || std::ranges::count(path, fs::path("..")) > 0) {
    throw std::runtime_error(fmt::format("the entry \"{}\" leads outside the folder", portable));
  }
  return path;
}

std::string ReadEntry(zip_t* archive, zip_int64_t index, size_t limit) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!entry) throw std::runtime_error(zip_strerror(archive));
  std::string bytes;
  char block[kBlockSize];
  // Zero marks the end of the entry and a negative count an error.
  while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
    if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
    bytes.append(block, static_cast<size_t>(count));
    // Measured on the bytes as they are unpacked, so reading stops at most one block past the
    // limit, whatever size the archive declares.
    if (bytes.size() > limit) throw std::runtime_error("the package is too large when unpacked");
  }
  return bytes;
}

}  // namespace

void UnZip(const fs::path& folder, std::string_view archive) {
  const Archive zip = Open(archive);
  // Shared by all entries: after one of 200 MiB, the next may take 56 MiB.
  size_t allowance = kMaxUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    const fs::path target = folder / SafeName(zip_get_name(zip.get(), index, 0));
    fs::create_directories(target.parent_path());
    // A folder entry such as "a/b/" has no file name; its parent path is "a/b", which has just
    // been created.
    if (!target.has_filename()) continue;
    const std::string bytes = ReadEntry(zip.get(), index, allowance);
    allowance -= bytes.size();
    platform::WriteFileAtomically(target, bytes);
  }
}

}  // namespace ZtGame::ZipFileHelper
