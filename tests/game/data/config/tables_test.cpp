// Reads every shipped table into its records and follows what the rows refer to. The goods and packages that they name
// are followed in goods_tables_test.cpp.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/content_files.h"
#include "engine/draw/sprite.h"
#include "engine/templates/templates.h"
#include "engine/text/string_table.h"
#include "framework/json/json.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/cards/card_rules.h"
#include "game/data/config/common_config.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/ids/ranges.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/levelgen/level_dealer.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {
namespace {

using nlohmann::json;
using Tables = tests::PlayerFixture;

// Gives the rows of clientconfig a record, so that this table can go through Reread like the
// others.
struct ClientSetting {
  std::string Key;
  int64_t Value = 0;
};
ZT_RECORD(ClientSetting, Key, Value)

template <class Table>
std::string Reread(std::string_view text) {
  // Parses the text into its records and writes them out again. A key that found no field is gone
  // from the result, which is how ExpectEveryKeyRead notices it.
  return ToJson(FromJson<Table>(text));
}

// Decays to a plain function pointer, so tables with different row types fit into one array.
template <class Row>
constexpr auto kRowsOf = Reread<std::vector<Row>>;

// Pairs the file name of each table, without folder and extension, with the function that rereads
// it. Tables that are lists of rows use kRowsOf, while tt_list and tt_range are read as a single
// record. A new table file needs an entry here, or the count in
// EveryTableIsReadWholeIntoItsRecords no longer matches.
constexpr std::pair<std::string_view, std::string (*)(std::string_view)> kTables[] = {
    {"activities_config", kRowsOf<ActivityMainCfgItem>},
    {"activity_dailybouns", kRowsOf<ActivityDailyBonusCfgItem>},
    {"activity_facebook", kRowsOf<FacebookRewardCfg>},
    {"activity_fanfan", kRowsOf<ActivityFanFanItem>},
    {"activity_jungletreasure", kRowsOf<JungleItemConfig>},
    {"activity_savefish", kRowsOf<DailySaveFishTaskCfg>},
    {"card_collectable", kRowsOf<CardCollectableItemCfg>},
    {"card_theme", kRowsOf<CardThemeItemCfg>},
    {"challenge_gamelevel", kRowsOf<ChallengeGameLevelConfig>},
    {"clientconfig", kRowsOf<ClientSetting>},
    {"diff_curve_line", kRowsOf<CurveLineInfoConfig>},
    {"diffline0", kRowsOf<MapGameLevelConfig>},
    {"food_config", kRowsOf<PetFoodItemConfig>},
    {"game_collectevent", kRowsOf<GameCollectEvent>},
    {"game_commonconfig", kRowsOf<GameCommonConfig>},
    {"game_difficultyevent", kRowsOf<DifficultyEvent>},
    {"game_rewardconfig", kRowsOf<GameRewardInfo>},
    {"goods_in_googlestore", kRowsOf<ShopConig>},
    {"map_chapters", kRowsOf<MapChapterConfig>},
    {"map_gamelevel_br", kRowsOf<MapGameLevelConfig>},
    {"map_gamelevel_brain", kRowsOf<BrainGameLevelConfig>},
    {"map_gamelevel_default", kRowsOf<MapGameLevelConfig>},
    {"map_gamelevel_explore_fill", kRowsOf<NewGameLevelInfo>},
    {"map_gamelevel_mx", kRowsOf<MapGameLevelConfig>},
    {"map_gamelevel_new", kRowsOf<NewGameLevelInfo>},
    {"map_gamelevel_us", kRowsOf<MapGameLevelConfig>},
    {"match_tbgoodsconfig", kRowsOf<GoodsConfig>},
    {"match_tbleveloutput", kRowsOf<LevelOutput>},
    {"match_tbnormallevelconstfill", kRowsOf<NormalLevelConstFill>},
    {"match_tbnormallevelconstfillhandle", kRowsOf<NormalLevelConstFill>},
    {"match_tboceanchestconfig", kRowsOf<ChestConfig>},
    {"match_tbsavefishkeyconfig", kRowsOf<SaveFishKeyConfig>},
    {"normaltile", kRowsOf<TileFillConfig>},
    {"normaltile_brain", kRowsOf<TileFillBrainConfig>},
    {"normaltile_unlock", kRowsOf<TileFillConfig>},
    {"pet_config", kRowsOf<PetItemConfig>},
    {"pet_skillconfig", kRowsOf<PetSkillItemConfig>},
    {"tilegames_events", kRowsOf<TileGameEvent>},
    {"tt_list", Reread<TripleFillTable>},
    {"tt_range", Reread<DiffUsageConfig>},
    {"ui_priority", kRowsOf<UIPopPriority>},
    {"winfirst_onday", kRowsOf<FirstDayRewardCfg>},
};

// The game skips a key that names no field, so a misspelt one would silently leave its field at 0.
void ExpectEveryKeyRead(const json& written, const json& read) {
  // Plain values end the descent. Only the presence of keys is compared, not the values, so fields
  // that the record adds with their defaults do no harm.
  if (!written.is_structured()) return;
  for (const auto& [key, value] : written.items()) {
    // A failed assertion leaves only this call. The callers further up go on with their next key,
    // so one run can report several misspelt names.
    ASSERT_TRUE(read.is_array() || read.contains(key)) << '"' << key << "\" names no field in " << written;
    // For an array, items() gives the index as text, so "2" has to be turned back into the number
    // 2. If fewer elements were read than written, at() throws, and the caller's EXPECT_NO_THROW
    // turns that into a failure.
    ExpectEveryKeyRead(value, read.is_array() ? read.at(std::stoul(key)) : read.at(key));
  }
}

TEST_F(Tables, EveryTableIsReadWholeIntoItsRecords) {
  // Together with the loop, which opens every name in the list, equal counts mean that no table
  // file is left without a record.
  EXPECT_EQ(ContentFiles::List("tables", ".json").size(), std::size(kTables));
  for (const auto& [name, reread] : kTables) {
    SCOPED_TRACE(name);
    const std::string text = ContentFiles::Read(fmt::format("tables/{}.json", name)).value();
    const json written = json::parse(text);
    // An empty table would pass the key comparison without a single check.
    EXPECT_FALSE(written.empty());
    EXPECT_NO_THROW(ExpectEveryKeyRead(written, json::parse(reread(text))));
  }
}

// Normal play has no use for coins, lives, light bulbs, eggs or pet food, so a level gives only the three props.
void ExpectLayoutEventsAndProps(const GameLevelConfigBase& level, TileGameType gameType) {
  // The layout itself is dropped; what counts is that reading it does not throw. The game type is
  // passed along because normal and challenge levels share this helper.
  EXPECT_NO_THROW(LevelDealer::ReadLayout(gameType, level.FillId));
  for (const int id : level.Events) {
    EXPECT_TRUE(FindBy(TableRows<TileGameEvent>(Configs::TILE_GAME_EVENTS), &TileGameEvent::EventId, id)) << id;
  }
  // Zero means that the level has no collect event, so a row is looked up only for other values.
  EXPECT_TRUE(level.CollectEvent == 0 || GameSceneConfigMgr::Instance().GetCollectEvent(level.CollectEvent));
  // The fixed fill is found by the layout's FillId and not by the level's id, and is needed only
  // when IsConstFill is not zero.
  EXPECT_TRUE(level.IsConstFill == 0 || GameSceneConfigMgr::Instance().LevelConstFill(level.FillId));
  for (const RewardItemCfg& reward : level.Rewards) {
    EXPECT_THAT(reward.GoodsId, testing::AnyOf(GoodsIDs::GourGlassId, GoodsIDs::MagicWandId, GoodsIDs::DiceId));
    EXPECT_GT(reward.Num, 0);
  }
}

TEST_F(Tables, EveryLevelFindsItsLayoutAndTheRowsThatItNames) {
  for (const MapGameLevelConfig& level : GameMapDataManager::Instance().GetMapGameLevelConfig()) {
    SCOPED_TRACE(level.LevelId);
    ExpectLayoutEventsAndProps(level, TileGameType::Normal);
    const SaveFishKeyConfig* fish = GameSceneConfigMgr::Instance().GetSaveFishKeyConfig(level.SaveFishLevelId);
    // Holds in both directions: a level of the SaveFish type must find its fish row, and a level
    // of another type must not find one.
    EXPECT_EQ(fish != nullptr, level.GameType == static_cast<int>(EnumGameFeature::SaveFish));
    // The board takes the fish row's layout but the level row's curve.
    if (fish) EXPECT_EQ(fish->FillId, level.FillId);
  }
  for (const auto& level : TableRows<ChallengeGameLevelConfig>(Configs::CHALLENGE_GAME_LEVEL_CFG)) {
    SCOPED_TRACE(level.LevelId);
    ExpectLayoutEventsAndProps(level, TileGameType::Challenge);
  }
}

TEST_F(Tables, EveryPictureThatARowNamesIsBaked) {
  const TileFillGoodsMgr& faces = TileFillGoodsMgr::Instance();
  // The names are gathered first and looked up together at the end, so one run reports every
  // missing picture by name.
  std::vector<std::string> sprites{faces.GetFillIconBackGroundName(1)};
  for (const TileFillConfig& face : faces.GetTileConfigs()) sprites.push_back(faces.GetFillIconName(face.Id));
  for (const auto& face : TableRows<TileFillBrainConfig>("normaltile_brain")) {
    sprites.push_back("battle_icon_" + face.Number);
  }
  for (const auto& event : TableRows<TileGameEvent>(Configs::TILE_GAME_EVENTS)) {
    // The special tile of an event gets its picture name from the same lookup as the ordinary
    // faces.
    sprites.push_back(faces.GetFillIconName(event.SpecialId));
  }
  for (const MapChapterConfig& chapter : GameMapDataManager::Instance().GetMapChapterConfig()) {
    sprites.insert(sprites.end(), {chapter.BG, chapter.BG_TB, chapter.BG_LINE_LEFT});
  }
  const auto themes = TableRows<CardThemeItemCfg>(Configs::CARD_COLLECTABLE_THEME_CFG);
  for (const auto& card : TableRows<CardCollectableItemCfg>(Configs::CARD_COLLECTABLE_CFG)) {
    const CardThemeItemCfg* theme = FindBy(themes, &CardThemeItemCfg::ThemeId, card.ThemeId);
    // Must stop the test, because the next line reads the theme's picture through this pointer.
    ASSERT_TRUE(theme) << card.ThemeId;
    sprites.insert(sprites.end(), {fmt::format("card_{}", CardRules::CardIdOf(card)), theme->ThemeImg});
  }
  for (const std::string& sprite : sprites) EXPECT_TRUE(FindSprite(sprite)) << sprite;
}

TEST_F(Tables, EveryPetHasItsOwnEggASkillAFigureAndAName) {
  const PetDataManager& pets = PetDataManager::Instance();
  for (const PetItemConfig& pet : TableRows<PetItemConfig>(Configs::PET_CONFIG)) {
    SCOPED_TRACE(pet.PetId);
    EXPECT_TRUE(EnumGoodTypeRange::PetEggs.IsIn(pet.FromEggId));
    // Compares addresses, not contents. If two pets named the same egg, the lookup could return
    // only one of them and the other would fail here. It also needs the manager and TableRows to
    // hand out the same stored rows.
    EXPECT_EQ(pets.GetPetInfoFromEggId(pet.FromEggId), &pet);
    // A pet's id is also the id of a good, so it needs a row in the goods table too.
    EXPECT_TRUE(GoodsMgr::Instance().GetGoodsItemById(pet.PetId));
    EXPECT_TRUE(pets.GetPetSkill(pet.PetId));
    EXPECT_TRUE(HasTemplate(pets.GetPetImage(pet.PetId)));
    EXPECT_TRUE(StringTable::Instance().Find(pets.GetPetUIItemData(pet.PetId).LocalName));
  }
}

TEST_F(Tables, EveryActivityOpensAndHasTheRowsThatItsRecordNeeds) {
  using enum EnumActivityName;
  // Books the last level as passed before anything asks about activities, so that no level
  // requirement keeps one of them closed.
  Cache().LevelPassed(GameMapDataManager::Instance().MaxLevelId());
  ActivityDataManager& activities = ActivityDataManager::Instance();
  for (const auto name : {Fanfan, DailyBouns, SaveFish, JungleTreasure, AdRemovePromoted, FirstWinReward, LoginFb}) {
    // Stops the test on a locked activity, since the checks below read the activities' settings
    // and records as if they were open.
    ASSERT_TRUE(activities.IsActivityUnlocked(name)) << static_cast<int>(name);
  }
  activities.Init();

  EXPECT_GE(activities.FindActivityConfig(DailyBouns)->LimitedTimes, 2) << "a completed cycle would be the last";
  // Ids must run 1, 2, 3 and so on in row order, without gaps or repeats, because id is raised
  // once per row and compared at once.
  for (int id = 0; const auto& gift : TableRows<ActivityDailyBonusCfgItem>(Configs::ACTIVITY_DIALYBOUNS_CFG)) {
    EXPECT_EQ(gift.Id, ++id);
    EXPECT_EQ(gift.GetWay.size(), 2u);
  }
  const auto rounds = TableRows<ActivityFanFanItem>(Configs::ACTIVITY_FANFAN_CFG);
  // The activity may be played as many times as there are rounds. A higher limit would lead to a
  // round without a row, and a lower one would leave rows that are never reached.
  EXPECT_EQ(std::ssize(rounds), activities.FindActivityConfig(Fanfan)->LimitedTimes);
  for (int id = 0; const ActivityFanFanItem& round : rounds) {
    EXPECT_EQ(round.Id, ++id);
    // Only the upper bound is checked: a card may not show a face beyond the highest fill id.
    for (const int face : round.Cards) EXPECT_LE(face, TileFillGoodsMgr::Instance().MaxFillId());
  }
  const SaveFishUIData rescue = activities.GetSaveFishActivityUIData();
  // A fresh record holds three daily and three weekly tasks, none of them started. The comparison
  // covers the length as well as the states, so a missing task row shows up here.
  EXPECT_EQ(rescue.DailyTasksStatus, std::vector(3, PLAYING_UNSTART));
  EXPECT_EQ(rescue.WeekTasksStatus, std::vector(3, PLAYING_UNSTART));
}

}  // namespace
}  // namespace ZtGame
