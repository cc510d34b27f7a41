/*
 * Runs the common life of a prop button. InitProp ties it to the window and the tile manager,
 * InitPage draws it from the inventory, and a tap reaches the derived PropFunction, which starts
 * with BeginUse and calls ConsumeDrop once it means to act. With none held, BeginUse turns the tap
 * into a rewarded ad whose success adds one prop. bool_noProp, set by InitPage, chooses between
 * the two, so a change in stock must be followed by InitPage.
 */
#include "game/play/props/prop_base.h"

#include "engine/clips/animator.h"
#include "engine/core/log.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/class_extension.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/reward_ad_base.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/window/game_window.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr char kIcon[] = "UnLockRoot/prop";
constexpr char kAdBadge[] = "UnLockRoot/ADRoot";

// An id without a goods entry yields 0, so InitPage does not lock it on account of its level.
int UnlockLevel(int goodsId) {
  const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(goodsId);
  return goods ? goods->Valid : 0;
}

}  // namespace

// The order matters: InitPage reads the level from tileManager, and InitButton connects to
// btn_unlock, so both must be set before.
void PropBase::InitProp(GameWindow& window, bool isSolid) {
  gameWindow = window;
  tileManager = TileItemManager::Instance();
  const Node& node = GetNode();
  btn_unlock = node.At<Button>("UnLockRoot");
  if (isSolid) node.At<Image>("UnLockRoot").SetSprite("Battle_Prop_PurpleBg");
  InitPage();
  InitButton();
}

void PropBase::InitButton() {
  GetNode().At<Text>("LockRoot/level").SetKey("level_num", {UnlockLevel(int_dropId)});
  // Disconnecting first lets InitProp run again on the same button without one tap calling
  // PropFunction twice.
  btn_unlock->onClick.Disconnect(this);
  btn_unlock->onClick.Connect(this, &PropBase::PropFunction);
}

void PropBase::OnCreate() {
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_ADD_BOOSTER_SUCCEED, this, &PropBase::InitPage);
}

void PropBase::InitPage() {
  const Node& node = GetNode();
  const UserAssetMgr& assets = UserAssetMgr::Instance();
  // A forced unlock overrides the level. Otherwise a prop with unlock level 8 is locked on level 7
  // and open on level 8.
  const bool locked = !assets.IsForceUnlocked(int_dropId) && tileManager->LevelId() < UnlockLevel(int_dropId);
  node.At("LockRoot").SetActive(locked);
  node.At("UnLockRoot").SetActive(!locked);
  // While locked, the stock is not read, and bool_noProp keeps its former value, which is true at
  // first.
  if (locked) return;

  const int64_t held = assets.GetAssetQuantity(int_dropId);
  bool_noProp = held <= 0;
  node.At("UnLockRoot/unFree").SetActive(!bool_noProp);
  node.At<Text>("UnLockRoot/unFree/number").SetText(std::to_string(held));
  node.At(kAdBadge).SetActive(bool_noProp);
}

// A tap after the game has ended or while the wand works is dropped before anything changes. Past
// that check the button rests and the click time is renewed even if the tap only leads to an ad.
bool PropBase::BeginUse(float seconds) {
  if (tileManager->bool_isGameOver || tileManager->IsWandAtWork()) return false;
  ClassExtension::Enable(btn_unlock, seconds);
  tileManager->lastClickTime = platform::Now();
  if (bool_noProp) {
    ShowAdPage();
    return false;
  }
  HandleTileTipManager::Instance().StopPropTipAnimation();
  return true;
}

// Has to run before the prop moves tiles: equal sizes of the two lists mean that no tile has left
// the board yet, which marks the prop as used before the first move. InitPage comes last, so that
// spending the final one brings up the ad badge.
void PropBase::ConsumeDrop() {
  LogEventHelper::LogEvent(fmt::format("{}_use_prop_{}", EnumName(tileManager->gameData->GameType), int_dropId));
  UserAssetMgr::Instance().ExpendAsset(int_dropId, 1);
  GameBattlePersistentDataHelper::Instance().UpdateGoodsUseage(int_dropId);
  if (tileManager->levelRemianTile.size() == tileManager->currentLevelTile.size()) tileManager->firstClickProp = 1;
  tileManager->CountPropUse(int_dropId);
  InitPage();
}

// Without an ad ready the tap ends here and changes nothing.
void PropBase::ShowAdPage() {
  if (!AdExtention::CheckRewardedAdReady()) return;
  GetNode().At<PropAdReward>(kAdBadge).ClearAdState();
  AdExtention::ShowRewardedAdInGame(int_dropId, this, [this](bool rewarded) { ShowAdCallback(rewarded); });
}

// Runs for both outcomes, and both are reported at the end, but only a success grants the prop.
// The item is added before InitPage, which then clears bool_noProp, so the next tap uses the prop
// instead of offering another ad.
void PropBase::ShowAdCallback(bool success) {
  GameBuryingPointManager& telemetry = GameBuryingPointManager::Instance();
  if (success) {
    UserGameInfoMgr::Instance().PropBuyCount(int_dropId);
    telemetry.FBAdsFreeProp(tileManager->gameData->GameType, std::to_string(int_dropId));
    const RewardItemCfg gained[] = {{int_dropId, 1}};
    UserAssetMgrExd::AddItemsWithQuality(gained);
    telemetry.MTGetGameItem(gained, EnumEntryGetGameItem::RewardAd);
    InitPage();
  }
  telemetry.MTRewardAdDo(int_dropId, success);
}

void PropBase::SheildClick(float seconds) {
  // The callbacks capture this reference by value, so they do not need the prop button itself.
  const Ref<Node> shield = gameWindow->tra_SheildClick;
  shield->SetActive(true);
  // Held up on every frame, since the window lowers it when the tiles have fallen in.
  DelayedCall(shield, seconds, [shield] { shield->SetActive(false); }).OnUpdate([shield] { shield->SetActive(true); });
}

void PropBase::PlayPropTipAnimation() {
  // InitPage switches this node off while the prop is locked, so a locked button does not wiggle.
  if (btn_unlock->GetNode().IsActiveSelf()) GetNode().At<Animator>(kIcon).Play("PropTipAni");
}

void PropBase::StopPropTipAnimation() { GetNode().At<Animator>(kIcon).Stop(); }

}  // namespace ZtGame
