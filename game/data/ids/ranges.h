#pragma once

#include <string_view>

namespace ZtGame {

// The ids from Min up to, but not including, Max.
struct Range {
  int Min = 0;
  int Max = 0;
  std::string_view Name;  // of a tile kind: the string key of its name

  constexpr bool IsIn(int value) const { return Min <= value && value < Max; }
  constexpr bool IsEmpty() const { return Min >= Max; }
  bool operator==(const Range&) const = default;
};

// Face ids by kind of tile. AllType, SpecialTileType and FishItem span other ranges.
namespace EnumTileType {
inline constexpr Range Normal{1, 1000};
inline constexpr Range ThreeInOne{1000, 1100, "add_1"};
inline constexpr Range Shell{1100, 1200, "oysterI"};
inline constexpr Range Octopus{1200, 1300, "squid"};  // the string keys of Octopus and Squid are crossed
inline constexpr Range KissFish{1300, 1400};
inline constexpr Range AllType{1, 1500};
inline constexpr Range SpecialTileType{1000, 1500};
inline constexpr Range Foam{2000, 2100, "tile_bubble"};
inline constexpr Range Squid{2100, 2200, "octopus"};
inline constexpr Range Seaweed{2200, 2300, "seaweed"};
inline constexpr Range FishItem{100000, 100003};
inline constexpr Range FishKey{100000, 100001};
inline constexpr Range FishWater{100001, 100002};
inline constexpr Range FishMagicBottle{100002, 100003};
}  // namespace EnumTileType

// Goods ids by kind. Ocean chests and cards lie in none of these.
namespace EnumGoodTypeRange {
inline constexpr Range GameProps{1, 5000};
inline constexpr Range SpecialGoods{5000, 6000};
inline constexpr Range Pets{7000, 8000};
inline constexpr Range PetEggs{8000, 9000};
inline constexpr Range Foods{9000, 10000};
}  // namespace EnumGoodTypeRange

enum class EnumFillType { Normal, Explore, Triple, Challenge };

// Fill ids by the way their layouts get their faces.
namespace FillIdRange {
inline constexpr Range ChallengeLevel{10000, 10030};  // lies inside NormalLevel
inline constexpr Range NormalLevel{1, 80000};
inline constexpr Range ExploreLevel{80000, 90000};
inline constexpr Range TripleLevel{90000, 100000};

// An id outside every range is filled the normal way.
constexpr EnumFillType WhichLevel(int fillId) {
  if (ChallengeLevel.IsIn(fillId)) return EnumFillType::Challenge;
  if (ExploreLevel.IsIn(fillId)) return EnumFillType::Explore;
  if (TripleLevel.IsIn(fillId)) return EnumFillType::Triple;
  return EnumFillType::Normal;
}
}  // namespace FillIdRange

}  // namespace ZtGame
