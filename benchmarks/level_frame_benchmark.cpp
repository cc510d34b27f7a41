#include <benchmark/benchmark.h>

#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"
#include "game/app/dev_progress.h"
#include "game/play/props/prop_refresh_handle.h"
#include "game/play/window/game_window.h"
#include "tests/support/board_fixture.h"

namespace ZtGame {
namespace {

// The whole game, on the map level with the most tiles.
class LargestLevel : public tests::BoardFixture {
 public:
  LargestLevel() {
    StartPrepared([] { DevProgress::PrepareLevel(BoardFixture::LargestLevel()); });
  }

  // Update, layout and draw list.
  void Frame() {
    Step();
    DrawOrder::Instance().Draw(list_);
  }

  void Report(benchmark::State& state) const {
    state.counters["tiles"] = static_cast<double>(Board().currentLevelTile.size());
    state.counters["draw_calls"] = static_cast<double>(list_.batches.size());
  }

  using BoardFixture::Board;

 private:
  void TestBody() override {}

  DrawList list_;
};

// The worst frames of a level: every tile is in flight.
void LargestBoardShuffling(benchmark::State& state) {
  LargestLevel level;
  auto& dice = static_cast<PropReFreshHandle&>(*level.Board().gameWindow->propList.back());
  for (auto _ : state) {
    if (tests::IsAtRest(level.Board())) dice.HandleDice(level.Board());
    level.Frame();
  }
  level.Report(state);
}
BENCHMARK(LargestBoardShuffling)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ZtGame
