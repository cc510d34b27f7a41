// Commands that look at the game and listen to it.

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/backend/image_file.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/offscreen.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "framework/storage/local_prefs_helper.h"
#include "tests/driver/commands.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace engine;

Node& RequireActive(const std::string& path) {
  if (Node* node = World::Instance().FindActive(path)) return *node;
  throw DriverFailure(fmt::format("there is no active node \"{}\"", path));
}

nlohmann::ordered_json Describe(Node& node) {
  // One decimal is kept: 12.3456 becomes 123 and then 12.3. The division is done in double, since
  // a float widened for JSON would print a long tail of digits.
  const auto tidy = [](float value) { return std::round(value * 10.0) / 10; };
  const Rect rect = node.ScreenRect();
  // The flip turns the greatest y into the least, so `max.y` goes in to get the corner from which
  // width and height count upwards.
  const Vec2 corner = FlipY({rect.min.x, rect.max.y});
  const Text* label = node.Get<Text>();
  return {{"path", node.Path()},
          {"rect", {tidy(corner.x), tidy(corner.y), tidy(rect.Size().x), tidy(rect.Size().y)}},
          {"text", label && label->IsActive() ? label->GetText() : ""},
          {"tappable", IsTappable(node)}};
}

void PrintTree(const std::string& path) {
  const Node& top = path.empty() ? World::Instance().Root() : RequireActive(path);
  auto list = nlohmann::ordered_json::array();
  // Parents come before their children here, so the flat list keeps the order of the tree.
  for (Node* node : ActiveNodes()) {
    if (node->IsInside(top)) list.push_back(Describe(*node));
  }
  // The indent of -1 keeps the answer on one line. Without `replace`, a label with invalid UTF-8
  // would make `dump` throw.
  Driver::Answer(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The first label that shows on the node or below it.
const Text& LabelOf(Node& node) {
  for (const Text* label : node.GetAllInChildren<Text>()) {
    if (label->IsActive()) return *label;
  }
  throw DriverFailure(node.Path() + " shows no text");
}

// Tags do not count, and a line break reads as a space.
bool Reads(const Text& label, const std::string& text) {
  // Applied to both sides, so a label that breaks between "Level" and "3" matches "Level 3". The
  // raw text is compared as well, which lets a script spell out the tags.
  const auto read = [](const Character& character) { return character.code == '\n' ? U' ' : character.code; };
  return label.GetText() == text ||
         std::ranges::equal(label.Layout().characters, ParsePlain(text).characters, {}, read, read);
}

void Expect(const std::string& path, const std::string& text) {
  // Looks once and does not wait. A script that expects a text to appear later has to step up to
  // that moment first.
  const Text& label = LabelOf(RequireActive(path));
  if (!Reads(label, text)) throw DriverFailure(fmt::format("{} reads \"{}\"", label.GetNode().Path(), label.GetText()));
}

void ExpectStored(const std::string& key, int value) {
  const int stored = ZtFramework::LocalPrefsHelper::GetInt(key);
  if (stored != value) throw DriverFailure(fmt::format("{} holds {}", key, stored));
}

void AddShotCommand(Commands& commands, Driver& driver) {
  // Made by the first shot, since most runs draw nothing.
  const auto screen = std::make_shared<std::optional<Offscreen>>();
  // The shared pointer keeps the screen alive in the command after this function has returned, so
  // later shots reuse it. No frame is stepped here: the shot shows what the last command left.
  commands.Add("shot FILE...", [&driver, screen](const Arguments& words) {
    if (!*screen) screen->emplace(driver.Options().width, driver.Options().height);
    SavePng((*screen)->Capture(), words.Word(0));
  });
}

void AddSoundCommands(Commands& commands, Driver& driver) {
  // Shared by the listener and both commands, which outlive this function. It gathers names from
  // the registration on.
  const auto played = std::make_shared<std::vector<std::string>>();
  Audio::Instance().onPlayed.Connect(driver, [played](const std::string& name) { played->push_back(name); });
  // Answering empties the list, so the next `sounds` or `expect-sound` knows only what was played
  // since.
  commands.Add("sounds",
               [played](const Arguments&) { Driver::Answer(nlohmann::json(std::exchange(*played, {})).dump()); });
  commands.Add("expect-sound NAME", [played](const Arguments& words) {
    // Takes out every play of that name and leaves the rest: after a, b, a, expecting a leaves b.
    // Expecting a again fails until it is played once more.
    if (std::erase(*played, words.Word(0)) == 0) throw DriverFailure("it was not played");
  });
}

}  // namespace

void AddInspectionCommands(Commands& commands, Driver& driver) {
  // Without a path the word is empty, which `PrintTree` takes as the whole tree.
  commands.Add("tree [PATH...]", [](const Arguments& words) { PrintTree(words.Word(0)); });
  commands.Add("expect PATH [TEXT...]", [](const Arguments& words) { Expect(words.Word(0), words.Word(1)); });
  commands.Add("show TEMPLATE", [&](const Arguments& words) {
    Instantiate(words.Word(0), World::Instance().Root());
    // Gives the new nodes a frame before the next command looks at them.
    driver.Step();
  });
  commands.Add("expect-stored KEY NUMBER",
               [](const Arguments& words) { ExpectStored(words.Word(0), words.Integer(1)); });
  AddShotCommand(commands, driver);
  AddSoundCommands(commands, driver);
}

}  // namespace tests
