/*
 * Routes a board to one of four fills by the range its fill id falls in, and reads the layouts to
 * be filled. Classic and challenge deals go through the dealer's own members, which remember what
 * they chose; explore and triple deals are free functions that draw their own chance on each call.
 */
#include "game/levelgen/level_dealer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/config/config_manager.h"
#include "game/data/ids/ranges.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/fill_support.h"
#include "game/levelgen/rules/face_pick.h"
#include "game/levelgen/rules/unseeded_fills.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

// The reduction sets in once the plays reach the part's difficulty: at difficulty 3, plays 0 to 2
// deal with 0, and 3 or more with `kExploreReduction`.
Deal ExploreFillFunction(const PTilePart& part, int levelId) {
  const auto plays = static_cast<float>(UserCacheMgr::Instance().GetPlayingTimeWithLevelId(levelId));
  UserBehaviorMgr::Instance().SetClassifyGroup("Explore");
  return HandleTileFillDataExplore::TileFillFunction(part, plays >= part.difficulty() ? kExploreReduction : 0);
}

Deal TripleFillFunction(const PTilePart& part, const FillRequest& request) {
  const int grade = GameMapDataManager::Instance().GetLevelGrade(request.IntLevelId());
  return HandleTileFillDataTriple::TileFillFunction(part, request.fillId, grade);
}

// The kinds of a triple fill id; none without an entry in the table.
std::vector<TileTypeInfo> ReadDyanstyConfig(int fillId, int levelGrade) {
  const auto* table = ConfigManager::Instance().GetConfigDataSync<TripleFillTable>("tt_list");
  // Table keys count from the start of the triple range, so the range's first id has key 0.
  const int key = fillId - FillIdRange::TripleLevel.Min;
  if (!table || !table->contains(key)) return {};
  return SplitKindsByGrade(table->at(key), levelGrade);
}

}  // namespace

LevelDealer::LevelDealer() : handleDynamicDifficulty([] { return Random::Value(); }) {}

PTileMap LevelDealer::ReadLayout(TileGameType gameType, int fillId) {
  const char* folder = gameType == TileGameType::Challenge ? kChallengeLayoutFolder : kMapLayoutFolder;
  auto layout = ConfigManager::Instance().ReadMapLayoutData<PTileMap>(fillId, folder);
  // The first test guards the second, since part 0 exists only in a list that is not empty. Later
  // parts are not looked at.
  if (layout.level_parts().empty() || layout.level_parts(0).tiles().empty()) {
    throw ContentError(fmt::format("the layout of fill id {} has no tiles", fillId));
  }
  return layout;
}

Deal LevelDealer::Fill(const PTilePart& part, const FillRequest& request) {
  const int levelId = request.IntLevelId();
  const EnumFillType fill = FillIdRange::WhichLevel(request.fillId);
  if (fill == EnumFillType::Challenge) return OldFillFunction(part, request);
  if (fill == EnumFillType::Explore) return ExploreFillFunction(part, levelId);
  // Up to that level a triple id falls through to the classic fill, as does an id of any other
  // kind.
  if (fill == EnumFillType::Triple && levelId > kLastLevelWithoutTripleFill) return TripleFillFunction(part, request);
  return NewFillFunction(part, request);
}

Deal HandleTileFillDataExplore::TileFillFunction(const PTilePart& part, int reduction) {
  SeededRandom chance = FillSupport::Chance();
  UserGameInfoMgr::Instance().NoSendInfo();
  return DealExplore(part, FirstFaces(TileFillGoodsMgr::Instance().GetTileConfigs(), part.fill_tiles()), reduction,
                     chance);
}

Deal HandleTileFillDataTriple::TileFillFunction(const PTilePart& part, int fillId, int levelGrade) {
  // The seed is drawn here, so two deals of the same part can differ.
  Deal deal = DealTriple(part, ReadDyanstyConfig(fillId, levelGrade), Random::Range(0, kTripleSeeds));
  // A table entry that is too short is logged, yet the deal is still returned with those tiles at
  // `kNoFace`.
  if (const auto faceless = std::ranges::count(deal.faces, kNoFace); faceless > 0) {
    Log::Error("The tt_list entry of fill id {} is {} tiles short", fillId, faceless);
  }
  return deal;
}

}  // namespace ZtGame
