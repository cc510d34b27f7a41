#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

// The JSON form in which the AI service takes messages. Unlike protobuf's own, it names members in Pascal case,
// writes every field even at its default, and never quotes a number.
namespace ZtGame::MessageJson {

std::string Write(const google::protobuf::Message& message);

// Matches member names without regard to case and skips unknown ones. False when the text is not such a message.
bool Read(std::string_view text, google::protobuf::Message& message);

// Reads protobuf's own JSON form, in which level seeds arrive. One unknown member makes the whole text fail.
bool ReadStrict(std::string_view text, google::protobuf::Message& message);

}  // namespace ZtGame::MessageJson
