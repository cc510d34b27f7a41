#pragma once

#include <filesystem>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

namespace ZtGame {

namespace HandleTileLevelData {

// Converts the authoring layout of that number and writes it to "TileDatas/Level<number>.d" in the data folder.
// Returns that file. When the layout cannot be read or converted it throws, and nothing is written.
std::filesystem::path HandleTileInfo(int number);

}  // namespace HandleTileLevelData

namespace ProtoTool {

void MergeData(int number, std::string_view folder, google::protobuf::MessageLite& message);

// The packaged layout message of that number, whatever a hot update holds. Throws `ContentError` when it is unusable.
template <class Message>
Message ReadData(int number, std::string_view folder) {
  Message message;
  MergeData(number, folder, message);
  return message;
}

}  // namespace ProtoTool
}  // namespace ZtGame
