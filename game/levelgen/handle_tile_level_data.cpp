/*
 * Turns an authoring layout into the game's own layout file, and merges packaged layout bytes into
 * a message for the reader template in the header.
 */
#include "game/levelgen/handle_tile_level_data.h"

#include <fmt/format.h>

#include "engine/core/content_files.h"
#include "framework/assets/text_assets.h"
#include "framework/config/config_manager.h"
#include "game/levelgen/rules/layout.h"
#include "game/prelude.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace ZtGame {

std::filesystem::path HandleTileLevelData::HandleTileInfo(int number) {
  const PTileMap layout = ConvertLayout(ConfigManager::Instance().ReadMapLayoutData<PLevelMap>(number, "LevelData/"));
  std::filesystem::path file = platform::DataPath() / "TileDatas" / fmt::format("Level{}.d", number);
  platform::WriteFileAtomically(file, layout.SerializeAsString());
  return file;
}

void ProtoTool::MergeData(int number, std::string_view folder, google::protobuf::MessageLite& message) {
  const std::string address = fmt::format("{}Level{}.bytes", folder, number);
  const std::string* bytes = TextAssets::Instance().Load(address);
  // Merging keeps what the message already holds, so a caller passes an empty one to get just this
  // layout. The null test must precede the dereference.
  if (!bytes || !message.MergeFromString(*bytes)) throw ContentError(address + " is missing or no level layout");
}

}  // namespace ZtGame
