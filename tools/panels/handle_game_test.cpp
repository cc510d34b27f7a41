/*
 * Connects the info panel's fields and buttons to the level generator and shows what a deal
 * produced. InitData has to run first, because the other methods go through the window and tile
 * manager that it stores. A button's action runs inside ShowOutcome, so a refused input ends as
 * text in the panel's message label. The three builds read their fields, write the values into the
 * dealer's two fill records, drop the old board, deal a new one and then display results read back
 * from those records. CreateLevel deals through the window, while the two map builds share
 * BuildMap.
 */
#include "tools/panels/handle_game_test.h"

#include <array>

#include "engine/core/content_files.h"
#include "framework/events/zt_event_center.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/lobby/lobby_ui.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/props/prop_base.h"
#include "game/play/window/game_window.h"
#include "tools/panels/panel_support.h"
#include "tools/panels/search_fill_id_node.h"

namespace ZtGame {
namespace {

// The kinds of fill ids 1 to 10, and of all later ones, when none are typed.
constexpr std::array mapList{10, 15, 14, 14, 15, 14, 13, 15, 14, 14};
constexpr int kLaterKinds = 10;
// A typed fill id is played as this level.
constexpr char kStandInLevel[] = "25";
constexpr int kToppedUpProps = 100;
constexpr Color kServerSeedColor = Color::Hex(0x00FF00);
constexpr Color kOwnSeedColor = Color::Hex(0x000000);

// Fill id 3 reads mapList[2] and gets 14 kinds; 0 and 11 lie outside the table and get 10.
int DefaultKinds(int fillId) {
  return fillId >= 1 && fillId <= std::ssize(mapList) ? mapList[fillId - 1] : kLaterKinds;
}

// A blank field gives an empty list. "3,5" gives 3 and 5, while "3,x" throws at the second piece,
// so the caller never receives half a list.
std::vector<int> NumbersIn(const TextInput& field) {
  std::vector<int> numbers;
  if (Trim(field.Value()).empty()) return numbers;
  for (const std::string& piece : Split(field.Value(), ",")) numbers.push_back(NumberOf<int>(piece));
  return numbers;
}

std::string_view YesOrNo(bool value) { return value ? "True" : "False"; }

void TopUpProps() {
  for (const int prop : {GoodsIDs::GourGlassId, GoodsIDs::MagicWandId, GoodsIDs::DiceId}) {
    UserAssetMgr::Instance().UpdateAssetQuantity(prop, kToppedUpProps);
  }
}

}  // namespace

void HandleGameTest::InitData(GameWindow& window) {
  gameWindow = window;
  tileManager = window.tileManager;
  InitUI();
  BindButtons();
}

void HandleGameTest::InitUI() {
  const Node& info = *gameWindow->object_Info;
  text_Diff = info.At<Text>("ButtonCloseInfo/Scroll View/Viewport/TextDiff");
  text_RandomSeed = info.At<Text>("TextRandomSeed");
  text_fillCount = info.At<Text>("fillCount");
  txtSeedInfo = info.At<Text>("aibotInfo");
  inputfield_Level = info.At<TextInput>("InputFieldLevel");
  inputfield_Diff = info.At<TextInput>("InputFieldDiff");
  inputfield_DiffEvent = info.At<TextInput>("InputFieldDiffEvent");
  inputfield_RandomSeed = info.At<TextInput>("InputFieldRandomSeed");
  inputfield_Map = info.At<TextInput>("InputFieldMap");
  inputfield_Const = info.At<TextInput>("InputFieldConst");
  auto& search = info.At("DiffLineRoot/searchBar").GetOrAdd<SearchFillIdNode>();
  // The search box copies this list into its results on its first frame, so the list has to be set
  // by then.
  search.SetLibraryList(CurveFillIds());
  // A picked id lands in the map field, which ChosenFillId and BuildMap read, so picking and
  // typing have the same effect.
  search.OnSelectItem = [this](const std::string& fillId) { inputfield_Map->SetValue(fillId); };
  ShowMapTools(false);
}

void HandleGameTest::BindButtons() {
  Node& info = *gameWindow->object_Info;
  BindClick(gameWindow->btn_Test->GetNode(), this, [this, &info] {
    info.SetActive(true);
    ShowFillInfo();
  });
  const auto bind = [&](std::string_view path, Action action) {
    // The action is captured by value because the click handler outlives this call, while `bind`
    // and its parameters do not.
    BindClick(info.At(path), this, [&info, action] { ShowOutcome(info.At<Text>("message"), action); });
  };
  bind("ButtonCloseInfo", [&info] { info.SetActive(false); });
  bind("ButtonMapTools", [this] { ShowMapTools(true); });
  bind("ButtonCreate", [this] { CreateLevel(); });
  bind("ButtonCreateMap", [this] { CreateMapNew(); });
  bind("DiffLineRoot/ButtonConstMap", [this] { CreateMap(); });
  bind("DiffLineRoot/ButtonRefresh", [this] {
    RefreshData();
    text_Diff->SetText(tempInfo);
  });
  bind("addProp", [this] {
    TopUpProps();
    // Runs after the top-up, so that the props start their pages with the new quantities in place.
    for (const Ref<PropBase>& prop : gameWindow->propList) prop->InitPage();
  });
  bind("Pass", [&info] {
    info.SetActive(false);
    ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_GAMEOVER, GameResult::Success);
  });
}

// The tools and the button that opens them are shown in turn. InitUI alone passes false, so the
// button works in one direction.
void HandleGameTest::ShowMapTools(bool shown) {
  const Node& info = *gameWindow->object_Info;
  for (const char* part : {"DiffLineRoot", "InputFieldConst", "InputFieldMap", "ButtonCreateMap"}) {
    info.At(part).SetActive(shown);
  }
  info.At("ButtonMapTools").SetActive(!shown);
}

// Reads the record of the classic fill, the one that CreateMapNew writes its seed and kinds to.
void HandleGameTest::ShowFillInfo() {
  const HandleTileFillDataNew& fill = tileManager->dealer.handleTileFillDataNew;
  txtSeedInfo->SetText(fmt::format("胜负值:{}\n设置难度：{}\n 实际难度:{}\n是否推荐:{}", fill.diffLevelStr,
                                   fill.setDiff, fill.realDiffValue, YesOrNo(fill.bool_IsFromServer)));
  ShowSeed(fill.currRandomSeed, fill.bool_IsFromServer);
  text_fillCount->SetText(std::to_string(fill.currentFillTypeCount));
}

void HandleGameTest::ShowSeed(int seed, bool isFromServer) {
  text_RandomSeed->SetText(std::to_string(seed));
  text_RandomSeed->SetColor(isFromServer ? kServerSeedColor : kOwnSeedColor);
}

// Keeps a blank field apart from a typed 0: blank gives no value, "-5" gives 0 and "42" gives 42.
// CreateMap depends on the difference, while the other builds turn blank into 0.
std::optional<int> HandleGameTest::TypedSeed() const {
  const std::optional<int> seed = NumberIn<int>(*inputfield_RandomSeed);
  return seed ? std::max(*seed, 0) : seed;
}

void HandleGameTest::CreateLevel() {
  std::optional<int> level = NumberIn<int>(*inputfield_Level);
  // With a blank level field a map level is rebuilt as itself. In another kind of level the value
  // stays empty, and the switch below is skipped.
  if (!level && tileManager->IsMapLevel()) level = tileManager->LevelId();
  const float difficulty = NumberIn<float>(*inputfield_Diff).value_or(0);
  // This and the seed are parsed before the first write, since a bad number throws and must leave
  // the level as it was.
  std::vector<int> events = NumbersIn(*inputfield_DiffEvent);
  const int seed = TypedSeed().value_or(0);
  if (level) {
    // Has to pass before SwitchLevel, which uses the level's config row without checking that
    // there is one.
    RequireLevelFits(*gameWindow, *level);
    SwitchLevel(*gameWindow, *level);
  }
  tileManager->dealer.handleTileFillData.setDiff = difficulty;
  tileManager->dealer.handleTileFillData.setDiffEvent = std::move(events);
  SetFillSeed(*gameWindow, seed);
  // The difficulty, events and seed have to be in the fill records by now, because the deal
  // happens in this call.
  RebuildBoard(*gameWindow);
  ShowFillInfo();
}

// Refuses challenge and save-the-fish scenes, then proves that the id has a layout by reading it
// and discarding the result. A ContentError becomes a PanelError because that is the type
// ShowOutcome catches.
int HandleGameTest::ChosenFillId() const {
  RequirePlainLevel(*gameWindow);
  const int fillId = NumberIn<int>(*inputfield_Map).value_or(tileManager->int_currentFillId);
  try {
    LevelDealer::ReadLayout(TileGameType::Normal, fillId);
  } catch (const ContentError&) {
    throw PanelError(fmt::format("没有找到地图{}", fillId));
  }
  return fillId;
}

// Expects an id that ChosenFillId has accepted. The level and fill id are set before the board is
// dropped: DropBoard writes the level id into the window's label, and the build that follows needs
// the new fill id.
void HandleGameTest::BuildMap(int fillId) {
  // Tests whether an id was typed, not its value. With a blank field the level in play keeps its
  // own number, even though the board is dealt again.
  if (NumberIn<int>(*inputfield_Map)) tileManager->gameData->SetLevelId(kStandInLevel);
  tileManager->int_currentFillId = fillId;
  DropBoard(*gameWindow);
  tileManager->CreateTileItemTest();
  tileManager->TileMove();
}

void HandleGameTest::CreateMapNew() {
  const int fillId = ChosenFillId();
  const int seed = TypedSeed().value_or(0);
  const int kinds = NumberIn<int>(*inputfield_Const).value_or(0);
  // Refuses more kinds than there are tile configs: with 30 configs, 30 passes and 31 is refused.
  // This runs ahead of the first write to the fill record.
  if (const auto faces = std::ssize(TileFillGoodsMgr::Instance().GetTileConfigs()); kinds > faces) {
    throw PanelError(fmt::format("方块种类不能超过{}", faces));
  }
  HandleTileFillDataNew& fill = tileManager->dealer.handleTileFillDataNew;
  fill.int_randomSeed = seed;
  // A blank, zero or negative number falls back to the table, so fill id 2 with a blank field is
  // dealt with 15 kinds.
  fill.int_currentFillTypeCount = kinds > 0 ? kinds : DefaultKinds(fillId);
  BuildMap(fillId);

  const auto& source = tileManager->dealer.handleTileFillData.debugSeedInfo;
  // Shows the count read back after the build, from a different field than the one that took the
  // request above.
  text_fillCount->SetText(std::to_string(fill.currentFillTypeCount));
  txtSeedInfo->SetText(fmt::format("种子数据:{} 是否是服务器推荐:{}", source.Info, YesOrNo(source.IsFromServer)));
  ShowSeed(fill.currRandomSeed, source.IsFromServer);
}

// Parses its fields before it changes anything, as CreateMapNew does, but works on the other fill
// record and hands the constant-fill mode to the tile manager.
void HandleGameTest::CreateMap() {
  const int fillId = ChosenFillId();
  const float difficulty = NumberIn<float>(*inputfield_Diff).value_or(0);
  const std::optional<int> seed = TypedSeed();
  const std::optional<int> constFill = NumberIn<int>(*inputfield_Const);
  HandleTileFillData& fill = tileManager->dealer.handleTileFillData;
  fill.setDiff = difficulty;
  // A blank field leaves the seed of an earlier build in place, unlike CreateMapNew, which writes
  // 0. Typing 0 does overwrite it.
  if (seed) fill.int_randomSeed = *seed;
  // Puts the mode that a blank field stands for on show. A negative number stays visible as typed,
  // though the next line uses 0 for it.
  if (!constFill) inputfield_Const->SetValue("0");
  tileManager->int_NormalConstFill = std::max(constFill.value_or(0), 0);
  BuildMap(fillId);

  text_Diff->SetText(fmt::format("最大难度值:{}\n设置难度:{}\n30次最佳难度:{}\n最佳详细信息:\n{}", fill.maxDiff,
                                 fill.float_partDiff, fill.calculateDiff, HandleInfo()));
  ShowSeed(fill.currRandomSeed, fill.debugSeedInfo.IsFromServer);
}

std::string HandleGameTest::HandleInfo() const {
  std::string report;
  int number = 0;
  for (const FillTypeInfo& kind : tileManager->dealer.handleTileFillData.selectFillTypeList) {
    // Numbers the kinds from 1 in list order. An empty plan gives an empty report.
    report += fmt::format("第{}类--组数:{} 每组难度:{}\n", ++number, kind.groupCount, DiffDes(kind.diffList));
  }
  return report;
}

// The separator follows each value, the last one too: 0.5 and 1.5 give "0.5##1.5##".
std::string HandleGameTest::DiffDes(const std::vector<float>& values) {
  std::string text;
  for (const float value : values) text += fmt::format("{}##", value);
  return text;
}

// Takes a snapshot into `tempInfo` and leaves the labels alone; the refresh button's handler
// copies the text to the panel afterwards.
void HandleGameTest::RefreshData() {
  const HandleDynamicDifficulty& live = tileManager->dealer.handleDynamicDifficulty;
  tempInfo = fmt::format("危险值:{}\n难度值:{}\n输赢值:{}\n概率值:{}", live.DangerousValue(), live.DifficultyValue(),
                         tileManager->CalculateCurrentWinValue(), live.ProbabilityValue());
}

}  // namespace ZtGame
