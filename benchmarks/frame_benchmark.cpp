/*
 * Measures the processor cost of engine frames without opening a window. BoardScene builds a
 * screen in the shared World and steps it; BoardFrame times its frames directly, while
 * DriverSecond lets a test driver do the stepping. RasteriseTitle leaves the scene out and times
 * only the glyph atlas. The replaced allocation functions feed a counter that BoardFrame reads
 * before and after its loop. The world and the atlas are singletons, so each benchmark ends with
 * ShutDownEngine, and the next one does not inherit its state.
 */
#include <benchmark/benchmark.h>

#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/tweens.h"
#include "tests/driver/driver.h"

namespace {

// Counted per thread, so the increment needs no lock and work on other threads stays out of the
// figure. Under the sanitizers named below nothing increments it, and it stays at zero.
thread_local std::int64_t allocations = 0;

}  // namespace

// Sanitizers bring allocation functions of their own.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(std::size_t size) {
  // Counts calls, not bytes. The standard array form calls this one by default, so arrays are
  // counted too.
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete have to hand it to
// free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace engine {
namespace {

constexpr int kTiles = 150;
constexpr int kColumns = 10;
constexpr int kFaces = 20;

// A level's screen: a backdrop, a row of buttons with labels, and tiles of which `moving` are tweened for ever.
class BoardScene {
 public:
  explicit BoardScene(int moving) {
    Node& screen = InstantiateText(R"(
        <image sprite="bg_chapter_01" anchor="stretch">
          <text text="Level 27" style="light" size="300 60" pos="0 580"/>
          <node name="Props" size="600 124" pos="0 -560"><HorizontalLayout spacing="20"/></node>
        </image>)",
                                   World::Instance().Scene());
    for (int prop = 0; prop < 4; ++prop) {
      InstantiateText(R"(<image sprite="btn_square_blue"><text text="3" style="light"/></image>)", screen.At("Props"));
    }
    for (int index = 0; index < kTiles; ++index) {
      Node& tile = AddTile(screen, index);
      // With 50 moving, the first five rows of ten swing up and down. The endless loop keeps them
      // busy however many iterations the benchmark runs.
      if (index < moving) TweenMove(tile, Space::Anchored, {0, -400}, 0.7f).SetLoops(-1, LoopMode::Yoyo);
    }
    // Lays out and draws the new screen before anything is timed. It also fills the draw list, so
    // DrawCalls has an answer even if no later frame draws.
    for (int frame = 0; frame < 3; ++frame) Frame();
  }
  ~BoardScene() { ShutDownEngine(); }

  // What the window does, up to the graphics card; answers whether there was anything to draw.
  bool Frame() {
    World& world = World::Instance();
    world.Step();
    // Stores the current revision and compares the one stored before it. It is read after the
    // step, so changes made by the step itself count as something to draw.
    if (std::exchange(drawn_, world.Revision()) == world.Revision()) return false;
    DrawOrder::Instance().Draw(list_);
    return true;
  }

  std::size_t DrawCalls() const { return list_.batches.size(); }

 private:
  // The face number repeats after kFaces: index 0 and index 20 both get the suffix 001, and index
  // 19 gets 020.
  static Node& AddTile(Node& parent, int index) {
    Node& tile = InstantiateText(fmt::format(R"(<image sprite="battle_icon_tile" size="66 70"><Button/>
                                                  <image sprite="battle_icon_n_t{:03}" size="50 50"/>
                                                </image>)",
                                             1 + index % kFaces),
                                 parent);
    // The division is between integers, so it yields whole rows. Index 0 lands at (-288, -420);
    // index 149 is column 9, row 14 and lands at (288, 476), which centres the columns.
    tile.SetAnchoredPosition(Vec2(index % kColumns, index / kColumns) * 64.0f - Vec2{288, 420});
    return tile;
  }

  DrawList list_;
  std::uint64_t drawn_ = 0;
};

void BoardFrame(benchmark::State& state) {
  BoardScene scene(state.range(0));
  std::int64_t drawn = 0;
  // Read after the scene is built, so its construction does not count.
  const std::int64_t before = allocations;
  // Frame answers true or false, so the average of this sum is the share of iterations that drew.
  for (auto _ : state) drawn += scene.Frame();
  const std::int64_t allocated = allocations - before;
  state.counters["allocations"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
  state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
  state.counters["draw_calls"] = scene.DrawCalls();
}
BENCHMARK(BoardFrame)->ArgName("tweens")->Arg(50)->Arg(0)->Unit(benchmark::kMicrosecond);

void DriverSecond(benchmark::State& state) {
  BoardScene scene(50);
  tests::Driver driver({});
  for (auto _ : state) driver.Wait(1);
  // As a rate, the iterations are divided by the measured seconds, which tells how many waits of
  // the driver fit into one second.
  state.counters["game_seconds"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(DriverSecond)->Unit(benchmark::kMicrosecond);

// The first sight of a title: ten glyphs, each with its outline.
void RasteriseTitle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Starts from an empty atlas in each iteration; otherwise the glyphs of the previous one would
    // be found ready.
    ShutDownEngine();
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Takes the cost of first use out of the timing, with a character that the timed loop does not
    // ask for.
    atlas.Get('.', 80, 0);
    state.ResumeTiming();
    for (char32_t code = 'A'; code < 'K'; ++code) {
      for (const float outline : {0.0f, 0.1f}) benchmark::DoNotOptimize(atlas.Get(code, 80, outline));
    }
  }
  ShutDownEngine();
}
// The count is fixed because the library would otherwise repeat until the timed part alone is long
// enough, paying for the untimed restart each time.
BENCHMARK(RasteriseTitle)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace engine
