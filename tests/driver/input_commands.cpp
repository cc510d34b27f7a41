// Commands that act as the player.

#include "engine/input/input.h"
#include "engine/scene/field_traits.h"
#include "tests/driver/commands.h"

namespace tests {

using namespace engine;

void AddInputCommands(Commands& commands, Driver& driver) {
  commands.Add("tap PATH...", [&](const Arguments& words) { driver.Tap(words.Word(0)); });
  commands.Add("click X Y", [&](const Arguments& words) { driver.Click(words.Point(0)); });
  // The index counts words, not points: the second point begins at word 2.
  commands.Add("drag X1 Y1 X2 Y2", [&](const Arguments& words) { driver.Drag(words.Point(0), words.Point(2)); });
  commands.Add("wheel X Y NOTCHES", [&](const Arguments& words) {
    Input::Instance().PushWheel(words.Point(0), words.Number(2));
    driver.Step();
  });
  commands.Add("type TEXT...", [&](const Arguments& words) {
    // Text and keys go out through signals, not the pointer events that `Driver` pushes. The step
    // then runs a frame before the next command looks at the result.
    Input::Instance().onText.Emit(words.Word(0));
    driver.Step();
  });
  commands.Add("key NAME", [&](const Arguments& words) {
    // The choice is cast straight to `Key`, so the names have to stay in the order of its
    // enumerators.
    Input::Instance().onKey.Emit(static_cast<Key>(ParseChoice(words.Word(0), "backspace enter escape")));
    driver.Step();
  });
}

}  // namespace tests
