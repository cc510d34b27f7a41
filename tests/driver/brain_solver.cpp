/*
 * Clears a brain-training board by clicking three tiles of one kind at a time, with pauses that
 * stand for a person looking and reaching. After each triple the tiles are read from the window
 * again, so the choice follows the board as it rises. Tiles from the tallest columns go first. A
 * board that stops rising while tiles are left counts as lost.
 */
#include "tests/driver/brain_solver.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/scene/world.h"
#include "game/lobby/brain/boosts_brain_window.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace engine;
using ZtGame::BoostsBrainWindow;
using ZtGame::BrainTileItem;
using Tiles = std::vector<BrainTileItem*>;

// A full round takes 0.5 seconds to search, 0.35 before each of three clicks and 0.35 after them:
// 1.9 seconds.
constexpr float kSearchSeconds = 0.5f;
constexpr float kReachSeconds = 0.35f;
// A tile that is lower on the screen than this is not in full view.
constexpr float kLowestTileY = 50;

BoostsBrainWindow* Window() { return World::Instance().Scene().Find<BoostsBrainWindow>("BoostsBrainWindow"); }

Tiles TilesLeft() {
  Tiles tiles = Window()->GetNode().GetAllInChildren<BrainTileItem>();
  std::erase_if(tiles, [](const BrainTileItem* tile) { return !tile->IsActive(); });
  return tiles;
}

float HeightOf(const BrainTileItem* tile) { return tile->GetNode().ScreenPosition().y; }

// Three alike in view, from the tallest columns as far as possible; empty when there are none.
Tiles ChooseTriple() {
  std::array<float, ZtGame::BrainBoard::kColumns> tops{};
  std::map<int, Tiles> byKind;
  for (BrainTileItem* tile : TilesLeft()) {
    // A tile out of full view is neither chosen nor counted in its column's height.
    if (HeightOf(tile) < kLowestTileY) continue;
    tops[tile->Colums()] = std::max(tops[tile->Colums()], HeightOf(tile));
    byKind[tile->FillType()].push_back(tile);
  }
  const auto urgency = [&](const BrainTileItem* tile) { return tops[tile->Colums()]; };
  const auto urgencies = [&](const Tiles& t) { return std::array{urgency(t[0]), urgency(t[1]), urgency(t[2])}; };

  Tiles best;
  for (auto& [kind, tiles] : byKind) {
    if (tiles.size() < 3) continue;
    std::ranges::sort(tiles, std::greater{}, urgency);
    tiles.resize(3);
    // Arrays compare from the first element on, and each triple is sorted from tallest column
    // down: heights 900, 700, 300 beat 900, 650, 640.
    if (best.empty() || urgencies(tiles) > urgencies(best)) best = tiles;
  }
  return best;
}

void AwaitRise(Driver& driver) {
  const auto guideIsUp = [] { return !FindAllActive("DialogBrainTestGuide").empty(); };
  // The guide can delay the start, so after closing it the loop goes back to waiting for the rise.
  while (!Window()->IsRising()) {
    if (!driver.StepUntil([&] { return Window()->IsRising() || guideIsUp(); }, Driver::kAwaitSeconds)) {
      throw DriverFailure("the brain-training board does not start");
    }
    if (guideIsUp()) driver.Tap("DialogBrainTestGuide/Canvas/Dialog/SingleButton");
  }
}

}  // namespace

bool IsBrainBoard() { return Window() != nullptr; }

bool IsBrainBoardRising() { return IsBrainBoard() && Window()->IsRising(); }

void SolveBrainBoard(Driver& driver) {
  AwaitRise(driver);
  for (std::size_t left = TilesLeft().size(); left > 0;) {
    driver.Wait(kSearchSeconds);
    if (!Window()->IsRising()) throw DriverFailure(fmt::format("brain training was lost with {} tiles left", left));
    // With no triple in view this loop does nothing, and the next round searches again after the
    // pauses.
    for (BrainTileItem* tile : ChooseTriple()) {
      driver.Wait(kReachSeconds);
      driver.Click(tile->GetNode().ScreenPosition());
    }
    driver.Wait(kReachSeconds);
    left = TilesLeft().size();
  }
}

}  // namespace tests
