#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "tests/driver/driver.h"

namespace tests {

// The words after a command's name. A word that is not what is asked for fails the command.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  // Empty for an optional word that was left out.
  std::string Word(std::size_t index) const { return index < words_.size() ? words_[index] : ""; }
  int Integer(std::size_t index) const;
  float Number(std::size_t index) const;
  // Two numbers, in design units from the top left, as a screen point.
  engine::Vec2 Point(std::size_t index) const;

 private:
  std::vector<std::string> words_;
};

// The driver's language.
class Commands {
 public:
  using Handler = std::function<void(const Arguments&)>;

  // `usage` is the name and a word for each argument: "click X Y". "[PATH]" may be left out; a last "TEXT..." takes
  // the rest of the line. A word in double quotes may hold spaces.
  void Add(std::string usage, Handler handler);
  // Does nothing for an empty line or a comment.
  void Run(std::string_view line) const;

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };

  engine::NameMap<Command> commands_;
};

// Each group has a file of its own; `AllCommands` calls them.

void AddTimeCommands(Commands& commands, Driver& driver);
void AddInputCommands(Commands& commands, Driver& driver);
void AddInspectionCommands(Commands& commands, Driver& driver);
void AddCardFlipCommand(Commands& commands, Driver& driver);
void AddMonkeyCommand(Commands& commands, Driver& driver);
void AddBoardCommands(Commands& commands, Driver& driver);
void AddFastTapCommand(Commands& commands, Driver& driver);
void AddPlayCommand(Commands& commands, Driver& driver);

Commands AllCommands(Driver& driver);

}  // namespace tests
