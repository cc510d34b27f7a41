/*
 * Brings up the home scene and keeps it current. The first frame publishes its nodes for other
 * code to find, places the icons, sets up the settings and challenge buttons and shows the play
 * button for the player's current level. From then on events drive it: the end of the map
 * animation starts the automatic pop-ups, store start-up tries the remove-ads icon again, and a
 * scene change cancels the pop-ups still running. The play button refreshes itself through a
 * callback when a double-star window ends.
 */
#include "game/lobby/home/lobby_home.h"

#include "engine/draw/image.h"
#include "engine/scene/fields.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/event_payloads.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/ids/const_slots.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/common/setting_dialog.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/lobby/icons/challenge_icon.h"
#include "game/lobby/icons/home_icons.h"
#include "game/lobby/icons/star_chest_icons.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/popups/pop_up_check.h"

namespace ZtGame {
namespace {

constexpr char kSettingButton[] = "MapContainer/UI/PlaySetting";
constexpr char kChallengeEntry[] = "MapContainer/UI/Challenge";
constexpr char kLeftIcons[] = "MapContainer/UI/leftIcons";
constexpr char kRightIcons[] = "MapContainer/UI/rightIcons";
constexpr float kSettingButtonY = -178;
constexpr Vec2 kAbovePlayButton{0, 175};

// Gives the column an icon of that name unless it has one or the activity is finished, and attaches the behaviour.
template <class Icon>
void PlaceIcon(Node* column, const std::string& name, bool isFinishedInLife = false) {
  // A scene without this column simply goes without the icon.
  if (!column) return;
  Node* icon = column->Find(name);
  if (!icon && !isFinishedInLife) {
    // The template name is the prefix plus `name`, so "StarChest" comes from
    // "ActivityIconStarChest". The copy is renamed to the bare name so that the next call finds it
    // and adds no second icon.
    icon = &Instantiate("ActivityIcon" + name, *column);
    icon->SetName(name);
  }
  // An icon that was already in the column gets its behaviour here too, even when the activity is
  // finished.
  if (icon) icon->GetOrAdd<Icon>();
}

}  // namespace

void LobbyHome::Describe(Fields& fields) { startButtons_.Describe(fields); }

// The play button's node must be set by now, since its position is read here. Listeners go in
// before the scene-started event is posted, so that events sent in answer to it find them in
// place.
void LobbyHome::OnFirstFrame() {
  RegisterNodes();
  InitActivityIcons();
  ChallengeDataManager::Instance().Initialize();
  InitSettingButton();
  InitChallengeEntry();
  // Takes the world position of a point 175 units above the button's own origin. It is stored once
  // and does not follow later moves of the button.
  Const::Slots().PlayLevelWorldPos = startButtons_.BtnStart->LocalToWorld(kAbovePlayButton);
  AddListeners();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_SCENE_STARTED);
  InitStartGameBtnUI();
  GameAudioManager::Instance().ContinueMusic(GameSoundsLibMusic::bgm_mainwindow);
}

void LobbyHome::RegisterNodes() {
  TransformAssetManager& nodes = TransformAssetManager::Instance();
  // The same node goes in under two names: one for whichever scene is current, one for the home
  // scene in particular.
  nodes.SetTransform(EnumTransformName::CurrentScene, GetNode());
  nodes.SetTransform(EnumTransformName::LobbyHome, GetNode());
  nodes.SetTransform(EnumTransformName::GameEnterButtonContainer, startButtons_.BtnStart);
  nodes.SetTransform(EnumTransformName::TipForLobbyNode, GetNode().Find("TipForLobby"));
}

void LobbyHome::InitActivityIcons() {
  PlaceIcon<StarChestIcon>(GetNode().Find(kRightIcons), "StarChest");
  PlaceIcon<CollectionIcon>(GetNode().Find(kLeftIcons), "Collect");
  InitRemoveAdIcon();
}

// Runs on the first frame and again when the store reports that it is ready. Repeating it is
// harmless, because `PlaceIcon` reuses an icon that is already there.
void LobbyHome::InitRemoveAdIcon() {
  const auto offer = ActivityDataManager::Instance().FindActivityNodeData(EnumActivityName::AdRemovePromoted);
  if (!offer || !IsRemoveAdOnSale()) return;
  PlaceIcon<ActivityIconRemoveAdPromotion>(GetNode().Find(kLeftIcons), "AdRemovePromoted", offer->IsFinishedInLife);
}

void LobbyHome::InitSettingButton() {
  Node& button = GetNode().At(kSettingButton);
  ClassExtension::SetAnchoredY(button, kSettingButtonY);
  BindClick(button, this, [this] { PopSettingDialog(); });
  SettingDialogRedDot();
}

void LobbyHome::InitChallengeEntry() {
  Node& entry = GetNode().At(kChallengeEntry);
  const FeatureDataManager& features = FeatureDataManager::Instance();
  if (features.IsFeatureUnlock(EnumFeatureKey::Challenge)) {
    entry.GetOrAdd<ChallengeIcon>();
    return;
  }
  // The locked entry gets no `ChallengeIcon`, and with it no click handler or red dot. The label
  // names the unlock condition instead.
  Text& label = entry.At<Text>("text");
  label.SetKey("tip_unlock", {features.GetUnLockCondition(EnumFeatureKey::Challenge)});
  label.SetStyle("button_grey");
  entry.Require<Image>().SetSprite("Common_Button_BigGrey");
  ShowChild(entry, "Lock", true);
}

void LobbyHome::AddListeners() {
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtEventType::E_NOTIFY_MAP_ANIMATION_OVER, this, &LobbyHome::OnCheckPopDialogAfterMapOK);
  events.AddListener(ZtEventType::E_NOTIFY_SETTING_REDDOT, this, &LobbyHome::SettingDialogRedDot);
  // The store may list its products only after the scene has started.
  events.AddListener(ZtBaseEventType::E_NOTIFY_GOOGLE_IAP_INITIALIZED, this, &LobbyHome::InitRemoveAdIcon);
  events.AddListener(ZtEventType::E_NOTIFY_CHANGE_SCENE, this,
                     [this](const TransitionLoadingData&) { visit_.Cancel(); });
}

void LobbyHome::InitStartGameBtnUI() {
  const int level = GameMapDataManager::Instance().GetCurrentPlayingLevel();
  if (level <= 0) return startButtons_.Hide();
  // When the countdown ends, this function runs again and reads both the level and the double-star
  // state afresh, which brings the normal button back once the window is closed.
  startButtons_.Show(level, [this] { InitStartGameBtnUI(); });
}

void LobbyHome::SettingDialogRedDot() {
  ShowChild(GetNode().At(kSettingButton), "reddot", TileFillGoodsMgr::Instance().NewIconUnlock());
}

void LobbyHome::PopSettingDialog() {
  PopupMgr::Instance().Open<SettingDialog>({.SettingEntry = EnumSettingEntry::OutSideGame});
}

void LobbyHome::OnTouchActivityNode(EnumActivityName activityName) {
  if (activityName == EnumActivityName::AdRemovePromoted) OpenRemoveAdOfferByHand();
}

// Nobody waits for the pop-ups, so the token is the only hold on them: cancelling `visit_` is what
// stops the run.
void LobbyHome::OnCheckPopDialogAfterMapOK() { RunAutomaticPopUps(visit_.Token()).Forget(); }

}  // namespace ZtGame
