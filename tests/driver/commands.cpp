/*
 * Reads the driver's command lines. Run takes the first word as the command's name, looks it up,
 * and splits the rest by the pattern in that command's usage text before calling the handler. The
 * usage is thus both the help shown on misuse and the rule for parsing.
 */
#include "tests/driver/commands.h"

#include "engine/backend/letterbox.h"

namespace tests {
namespace {

using namespace engine;

std::string_view Unquoted(std::string_view text) {
  return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

std::string_view TakeWord(std::string_view& line) {
  // For "two words" 5 the search for a blank starts at the closing quote, so the word is the
  // quoted part and 5 stays in the line. An unclosed quote takes the whole line and keeps its
  // mark.
  const std::size_t afterQuote = line.starts_with('"') ? line.find('"', 1) : 0;
  const std::string_view word = line.substr(0, line.find_first_of(" \t", afterQuote));
  line = Trim(line.substr(word.size()));
  return Unquoted(word);
}

Arguments ReadArguments(std::string_view line, std::string_view usage) {
  const std::string misuse = fmt::format("expected \"{}\"", usage);
  std::vector<std::string> words;
  const std::vector<std::string_view> pattern = SplitWords(usage);
  // The pattern's first word is the command's own name, which Run has already taken off the line.
  for (const std::string_view parameter : std::span(pattern).subspan(1)) {
    if (line.empty() && !parameter.starts_with('[')) throw DriverFailure(misuse);
    // An optional word left out is stored as an empty one, so later words keep their index.
    words.emplace_back(parameter.find("...") != parameter.npos ? Unquoted(std::exchange(line, {})) : TakeWord(line));
  }
  // Words beyond the pattern are an error: "click X Y" refuses both one number and three.
  if (!line.empty()) throw DriverFailure(misuse);
  return Arguments(std::move(words));
}

}  // namespace

int Arguments::Integer(std::size_t index) const {
  if (const auto number = ParseNumber<int>(Word(index))) return *number;
  throw DriverFailure(fmt::format("\"{}\" is not a whole number", Word(index)));
}

float Arguments::Number(std::size_t index) const {
  // The finite check turns away infinity and NaN, should the parser accept them.
  if (const auto number = ParseNumber<float>(Word(index)); number && std::isfinite(*number)) return *number;
  throw DriverFailure(fmt::format("\"{}\" is not a number", Word(index)));
}

Vec2 Arguments::Point(std::size_t index) const { return FlipY({Number(index), Number(index + 1)}); }

void Commands::Add(std::string usage, Handler handler) {
  // The name is copied out before usage is moved. A usage without a space is all name.
  const std::string name = usage.substr(0, usage.find(' '));
  commands_[name] = {std::move(usage), std::move(handler)};
}

void Commands::Run(std::string_view line) const {
  line = Trim(line);
  if (line.empty() || line.starts_with('#')) return;
  const auto command = commands_.find(TakeWord(line));
  if (command == commands_.end()) {
    std::string names;
    for (const auto& [name, known] : commands_) names += " " + name;
    throw DriverFailure("unknown command; there are:" + names);
  }
  command->second.handler(ReadArguments(line, command->second.usage));
}

Commands AllCommands(Driver& driver) {
  Commands commands;
  AddTimeCommands(commands, driver);
  AddInputCommands(commands, driver);
  AddInspectionCommands(commands, driver);
  AddCardFlipCommand(commands, driver);
  AddMonkeyCommand(commands, driver);
  AddBoardCommands(commands, driver);
  AddFastTapCommand(commands, driver);
  AddPlayCommand(commands, driver);
  return commands;
}

}  // namespace tests
