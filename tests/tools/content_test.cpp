// Loads all content and checks what refers to it.

#include "engine/clips/clip_check.h"
#include "engine/clips/clip_library.h"
#include "engine/core/content_files.h"
#include "engine/draw/sprite.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/string_table.h"
#include "engine/text/text_style.h"
#include "game/app/game_start.h"
#include "tests/support/framework_fixture.h"
#include "tools/module.h"

namespace tests {
namespace {

using namespace engine;
namespace fs = std::filesystem;

using Content = FrameworkFixture;

// The game's own sources, which lie beside the content.
std::vector<fs::path> SourceFiles() {
  // Links are resolved first, so that going up two levels from the file leads to the real source
  // tree: from "/a/content/text_styles.json" to "/a".
  const fs::path root = fs::canonical(ContentFiles::Require("text_styles.json")).parent_path().parent_path();
  std::vector<fs::path> files;
  for (const char* folder : {"framework", "game", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") files.push_back(entry);
    }
  }
  return files;
}

std::vector<const Clip*> AllClips() {
  std::vector<const Clip*> clips;
  for (const fs::path& file : ContentFiles::List("clips", ".xml")) {
    // The pointers are used after this loop has ended, so they rely on `LoadClips` giving out
    // clips that are stored elsewhere and stay there.
    for (const auto& [name, clip] : LoadClips(file.stem().string())) clips.push_back(&clip);
  }
  return clips;
}

// The names that stand as a whole literal in the first quotes of each `call`, unless these belong to an inner call.
std::vector<std::string_view> LiteralArguments(std::string_view source, std::string_view call) {
  std::vector<std::string_view> names;
  for (std::size_t at = 0; (at = source.find(call, at)) != source.npos;) {
    // Moves on by the call's own text alone, so a call nested in the arguments is still found by
    // the next search.
    at += call.size();
    const std::size_t open = source.find_first_of("\"(){[;=", at);
    if (open == source.npos || source[open] != '"') continue;
    const std::size_t close = source.find('"', open + 1);
    // A literal that is joined to something else, as in `"a" + number`, is only part of a name and
    // is left out.
    const bool whole = close != source.npos && (source[close + 1] == ',' || source[close + 1] == ')');
    if (whole) names.push_back(source.substr(open + 1, close - open - 1));
  }
  return names;
}

TEST_F(Content, EveryTemplateAndSceneBuildsAndFitsItsClips) {
  ZtGame::RegisterToolsModule();
  ZtGame::RegisterGame();
  // A reported failure does not stop the test, so one run lists all problems.
  for (const std::string& problem : CheckTemplates()) ADD_FAILURE() << problem;
  // What was built stands until the frame ends.
  for (const std::string& problem : CheckClipPlayers(World::Instance().Root())) ADD_FAILURE() << problem;
}

TEST_F(Content, EveryStringIsDefinedOnceAndCanBeShown) {
  for (const std::string& conflict : StringTable::Instance().Conflicts()) ADD_FAILURE() << conflict;
  for (const auto& [key, text] : StringTable::Instance().Entries()) {
    std::u32string shown;
    // Parsing first takes out the tags that labels understand, so that their letters are not
    // looked up in the font.
    for (const Character& character : ParseMarkup(text, DefaultTextStyle().size).characters) {
      EXPECT_TRUE(character.code == '\n' || Font::Instance().Has(character.code)) << key << " has a letter of no font";
      shown += character.code;
    }
    // A tag the parser does not know stays in the text as letters, and its closing half gives it
    // away.
    EXPECT_EQ(shown.find(U"</"), shown.npos) << key << " has a tag that labels do not know";
  }
}

TEST_F(Content, EveryClipLoads) {
  for (const std::string& problem : CheckClips()) ADD_FAILURE() << problem;
}

TEST_F(Content, TheCodeNamesEveryClipEvent) {
  std::string sources;
  for (const fs::path& file : SourceFiles()) sources += ReadFile(file).value();
  for (const Clip* clip : AllClips()) {
    for (const Clip::Event& event : clip->events) {
      // The quotes are part of the search, so an event "hit" is not satisfied by "hit_end" in the
      // sources. A literal anywhere in them is enough, whatever it is used for.
      EXPECT_TRUE(sources.find('"' + event.name + '"') != sources.npos) << clip->name << ": " << event.name;
    }
  }
}

TEST_F(Content, WhatTheCodeNamesExists) {
  using Exists = std::function<bool(std::string_view)>;
  const Exists isKey = [](std::string_view key) { return StringTable::Instance().Find(key); };
  // The clips are loaded once and kept in the closure, not gathered again for each name.
  const Exists isClip = [clips = AllClips()](std::string_view name) {
    return std::ranges::count(clips, name, &Clip::name) > 0;
  };
  // Pairs the text of a call with the lookup that its literal must pass. The two forms of `Play`
  // cover access through an object and through a pointer, and leave out a function of that name
  // that is called on its own.
  const std::vector<std::pair<std::string_view, Exists>> calls{
      {".Play(", isClip},         {">Play(", isClip},           {"SetAnimation(", isClip},
      {"Localize(", isKey},       {"SetKey(", isKey},           {"BindLocal(", isKey},
      {"SetSprite(", FindSprite}, {"SetStyle(", FindTextStyle}, {"Instantiate(", HasTemplate},
  };
  for (const fs::path& file : SourceFiles()) {
    const std::string source = ReadFile(file).value();
    for (const auto& [call, exists] : calls) {
      for (const std::string_view name : LiteralArguments(source, call)) {
        EXPECT_TRUE(exists(name)) << file << ": " << call << '"' << name << "\") names nothing";
      }
    }
  }
}

}  // namespace
}  // namespace tests
