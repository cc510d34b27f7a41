#include "game/levelgen/rules/layered_placement.h"

#include <algorithm>
#include <cmath>

#include "game/levelgen/rules/list_sort.h"

namespace ZtGame {
namespace {

constexpr int int_forAllCount = 20;    // attempts at most
constexpr int int_forEveryCount = 15;  // candidates tried for each kind
constexpr float float_dValue = 0.01f;  // accepted distance from the goal
constexpr size_t kFinalists = 5;
constexpr float kAimStep = 0.05f;
constexpr float kErrorBeforeAnyAttempt = 10000;
constexpr int kGiveUpLimit = 30;

// The closer the goal is to the layout's hardest fill, the fewer tiles of a kind may share a layer.
int BaseLayerLimit(const LayerGoal& goal) {
  const float share = goal.difficulty / goal.maxDiff;
  if (share < 0.2f) return 10;
  if (share < 0.5f) return 4;
  if (share < 0.7f) return 3;
  return share < 0.9f ? 2 : 1;
}

// Calls `onTriple` with the layer distance of each of the kind's triples, walking its tiles from the top layer down.
template <class OnTriple>
void ForEachTriple(const FillTypeInfo& info, OnTriple onTriple) {
  int counted = 0;
  int startLayer = 0;
  for (int layer = info.top; layer <= info.bottom; ++layer) {
    for (int i = 0; i < info.layerCounts[layer]; ++i) {
      if (counted % kTilesPerTriple == 0) startLayer = layer;
      if (++counted % kTilesPerTriple == 0) onTriple(static_cast<float>(layer - startLayer));
    }
  }
}

// Sums the distances and how unevenly they run, and keeps them.
void CalculateFillTypeDifficulty(FillTypeInfo& info) {
  ForEachTriple(info, [&info](float distance) {
    if (!info.diffList.empty()) info.ratioDiff += std::abs(info.diffList.back() - distance);
    info.diffList.push_back(distance);
    info.diff += distance;
  });
}

// The same sums for a candidate, which is compared and dropped, so its distances are not kept.
void MeasureCandidate(FillTypeInfo& candidate) {
  std::optional<float> previous;
  ForEachTriple(candidate, [&](float distance) {
    if (previous) candidate.ratioDiff += std::abs(*previous - distance);
    previous = distance;
    candidate.diff += distance;
  });
}

// One attempt: hands the layers' positions out to the kinds, one kind after another.
class LayerAllotter {
 public:
  LayerAllotter(const std::vector<int>& capacities, int baseLimit, SeededRandom& random)
      : remain_(capacities), layerMaxCount_(capacities.size()), baseLimit_(baseLimit), random_(random) {}

  // `kindsLeft` counts this kind too.
  std::optional<FillTypeInfo> Allot(int index, int triples, int kindsLeft, float targetDiff) {
    FillTypeInfo info{.index = index, .groupCount = triples, .layerCounts = std::vector<int>(remain_.size())};
    if (!HandleFillTypeTopAndBottom(info, kindsLeft)) return std::nullopt;
    HandleFillTypeLayer(info, kindsLeft == 1, targetDiff);
    for (int layer = info.top; layer <= info.bottom; ++layer) remain_[layer] -= info.layerCounts[layer];
    CalculateFillTypeDifficulty(info);
    return info;
  }

 private:
  int LastLayer() const { return static_cast<int>(remain_.size()) - 1; }

  // The first layer with room when walking from `from` to `to`, else `to`.
  int NearestWithRoom(int from, int to) const {
    while (from != to && remain_[from] == 0) from += from < to ? 1 : -1;
    return from;
  }

  int RoomInSpan(const FillTypeInfo& info, bool isLastKind) const {
    int room = 0;
    for (int layer = info.top; layer <= info.bottom; ++layer) {
      room += isLastKind ? remain_[layer] : std::min(remain_[layer], layerMaxCount_[layer]);
    }
    return room;
  }

  // A layer allows the base limit on top of its even share for each kind that is left.
  void CalculateLayerMaxCount(int kindsLeft) {
    for (size_t layer = 0; layer < remain_.size(); ++layer) {
      layerMaxCount_[layer] = std::max(0, std::min(remain_[layer], baseLimit_ + remain_[layer] / kindsLeft));
    }
  }

  // Spans the layers that have room and raises their limits until the kind fits.
  bool HandleFillTypeTopAndBottom(FillTypeInfo& info, int kindsLeft) {
    info.top = NearestWithRoom(0, LastLayer());
    info.bottom = NearestWithRoom(LastLayer(), info.top);
    CalculateLayerMaxCount(kindsLeft);
    while (layerMaxCount_[0] <= kGiveUpLimit && RoomInSpan(info, kindsLeft == 1) < info.groupCount * kTilesPerTriple) {
      for (int& limit : layerMaxCount_) ++limit;
    }
    return layerMaxCount_[0] <= kGiveUpLimit;
  }

  // Decides the kind's tiles on each layer of its span; the last kind takes whatever is left.
  void HandleFillTypeLayer(FillTypeInfo& info, bool isLastKind, float targetDiff) {
    if (isLastKind) {
      for (int layer = info.top; layer <= info.bottom; ++layer) info.layerCounts[layer] = remain_[layer];
    } else if (info.top == info.bottom) {
      info.layerCounts[info.bottom] = info.groupCount * kTilesPerTriple;
    } else {
      info.layerCounts = BestCandidate(info, targetDiff);
    }
  }

  // Of the candidates nearest to the target, the most even one.
  std::vector<int> BestCandidate(const FillTypeInfo& span, float targetDiff) {
    std::vector<FillTypeInfo> candidates(int_forEveryCount, span);
    for (FillTypeInfo& candidate : candidates) {
      ++candidate.layerCounts[span.top];
      ++candidate.layerCounts[span.bottom];
      NewHandleFillTypeLayerCount(candidate, span.groupCount * kTilesPerTriple - 2);
      MeasureCandidate(candidate);
    }
    ListSort(candidates, [&](const FillTypeInfo& candidate) { return std::abs(candidate.diff - targetDiff); });
    candidates.resize(kFinalists);
    ListSort(candidates, [](const FillTypeInfo& candidate) { return candidate.ratioDiff; });
    return std::move(candidates.front().layerCounts);
  }

  // Walks the span from both ends inwards, again and again, until all tiles have a layer.
  void NewHandleFillTypeLayerCount(FillTypeInfo& info, int tiles) {
    const int layers = info.bottom - info.top + 1;
    for (int step = 0; tiles > 0; step = (step + 1) % layers) {
      const int layer = step % 2 == 0 ? info.top + step / 2 : info.bottom - step / 2;
      int& count = info.layerCounts[layer];
      const int room = std::min({layerMaxCount_[layer] - count, remain_[layer] - count, tiles});
      if (room <= 0) continue;
      const int drawn = random_.Next(0, room + 1);
      count += drawn;
      tiles -= drawn;
    }
  }

  std::vector<int> remain_;
  std::vector<int> layerMaxCount_;
  int baseLimit_;
  SeededRandom& random_;
};

std::optional<std::vector<FillTypeInfo>> Attempt(std::span<const TileTypeInfo> kinds, LayerAllotter allotter,
                                                 float aim) {
  int triplesLeft = 0;
  for (const TileTypeInfo& kind : kinds) triplesLeft += kind.groupCount;
  float diffLeft = aim * static_cast<float>(triplesLeft);
  std::vector<FillTypeInfo> infos;
  const int count = static_cast<int>(kinds.size());
  for (int k = 0; k < count; ++k) {
    const int triples = kinds[k].groupCount;
    const float target = std::max(0.0f, diffLeft / static_cast<float>(triplesLeft) * static_cast<float>(triples));
    std::optional<FillTypeInfo> info = allotter.Allot(k, triples, count - k, target);
    if (!info) return std::nullopt;
    diffLeft -= info->diff;
    triplesLeft -= triples;
    infos.push_back(std::move(*info));
  }
  return infos;
}

bool SpreadApplies(int dispersedPercent, SeededRandom& random) {
  if (dispersedPercent == 100) return true;
  return dispersedPercent > 0 && dispersedPercent < 100 && random.Next(0, 100) < dispersedPercent;
}

// The tiles of `layer` that are no neighbour of any in `placed`.
std::vector<int> TilesApartFrom(const PTilePart& part, std::vector<int> layer, const std::vector<int>& placed) {
  std::erase_if(layer, [&](int tile) {
    return std::ranges::any_of(placed, [&](int other) {
      const auto& a = part.tiles(tile).pos();
      const auto& b = part.tiles(other).pos();
      return std::abs(a.x() - b.x()) <= kTileSpan && std::abs(a.y() - b.y()) <= kTileSpan;
    });
  });
  return layer;
}

class FacePlacer {
 public:
  FacePlacer(const PTilePart& part, int dispersedPercent, SeededRandom& random, Deal& deal)
      : part_(part), layers_(SortLayerTile(part)), dispersedPercent_(dispersedPercent), random_(random), deal_(deal) {}

  void RandomFillTypeLayerPosition(int face, const FillTypeInfo& info, std::vector<int>& capacities) {
    for (int depth = info.top; depth <= info.bottom; ++depth) {
      Place(face, info.layerCounts[depth], depth, capacities[depth]);
    }
  }

 private:
  void Place(int face, int count, size_t depth, int& capacity) {
    std::vector<int> placed;
    for (; count > 0; --count, --capacity) {
      if (const std::optional<int> tile = DrawTile(depth, capacity, placed)) {
        deal_.faces[*tile] = face;
        std::erase(layers_[depth], *tile);
        placed.push_back(*tile);
      } else {
        deal_.shellTypeList.push_back(face);
      }
    }
  }

  // None when the draw falls on a position inside a shell.
  std::optional<int> DrawTile(size_t depth, int capacity, const std::vector<int>& placed) {
    if (depth >= layers_.size()) return std::nullopt;
    const std::vector<int>& layer = layers_[depth];
    const size_t index = random_.NextIndex(capacity);
    if (index >= layer.size()) return std::nullopt;
    if (SpreadApplies(dispersedPercent_, random_) && !placed.empty()) {
      std::vector<int> apart = TilesApartFrom(part_, layer, placed);
      if (!apart.empty()) return random_.Take(apart);
    }
    return layer[index];
  }

  const PTilePart& part_;
  Layers layers_;
  int dispersedPercent_;
  SeededRandom& random_;
  Deal& deal_;
};

}  // namespace

Layers SortLayerTile(const PTilePart& part) {
  Layers layers(kMaxDepths);
  for (int number = 0; number < part.tiles_size(); ++number) {
    const int depth = part.tiles(number).order();
    if (depth >= 0 && depth < kMaxDepths) layers[depth].push_back(number);
  }
  layers.erase(std::ranges::find_if(layers, [](const auto& layer) { return layer.empty(); }), layers.end());
  return layers;
}

std::vector<int> CalculateOrderCount(const Layers& layers, std::span<const TileTypeInfo> shells) {
  std::vector<int> capacities;
  for (const auto& layer : layers) capacities.push_back(static_cast<int>(layer.size()));
  for (const TileTypeInfo& shell : shells) {
    capacities.resize(std::max<size_t>(capacities.size(), shell.groupCount));
    for (int layer = 0; layer < shell.groupCount; ++layer) ++capacities[layer];
  }
  return capacities;
}

std::optional<LayerPlan> PlanLayers(std::span<const TileTypeInfo> kinds, const std::vector<int>& capacities,
                                    const LayerGoal& goal, SeededRandom& random) {
  if (capacities.empty()) return std::nullopt;
  LayerPlan best;
  float bestError = kErrorBeforeAnyAttempt;
  float aim = goal.difficulty;
  // Each attempt's sum starts from the result of the one before; shipped seeds depend on that.
  float reached = 0;
  for (int attempt = 0; attempt < int_forAllCount && bestError >= float_dValue; ++attempt) {
    auto infos = Attempt(kinds, LayerAllotter(capacities, BaseLayerLimit(goal), random), aim);
    if (!infos) return std::nullopt;
    for (const FillTypeInfo& info : *infos) reached += info.diff;
    reached = reached / static_cast<float>(goal.tiles) * kTilesPerTriple;
    if (const float error = std::abs(reached - goal.difficulty); error < bestError) {
      bestError = error;
      best = {std::move(*infos), reached};
    }
    aim += reached - goal.difficulty > 0 ? -kAimStep : kAimStep;
  }
  if (best.selectFillTypeList.empty()) return std::nullopt;
  return best;
}

void PlaceOnLayers(const PTilePart& part, std::span<const TileTypeInfo> kinds, const LayerPlan& plan,
                   std::vector<int> capacities, int dispersedPercent, SeededRandom& random, Deal& deal) {
  FacePlacer placer(part, dispersedPercent, random, deal);
  for (const FillTypeInfo& info : plan.selectFillTypeList) {
    placer.RandomFillTypeLayerPosition(kinds[info.index].typeId, info, capacities);
  }
}

}  // namespace ZtGame
