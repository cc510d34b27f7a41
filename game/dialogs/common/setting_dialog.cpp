/*
 * Fills the settings popup, wires its controls and sizes it to what it shows. The switches read
 * the current state once and send changes out, mostly as events. The two context rows come from a
 * table chosen by the popup data, and their actions run before the dialog closes. Social login is
 * a round trip: a tap posts an event, and the success event comes back to relabel the button, show
 * rewards or close the dialog.
 */
#include "game/dialogs/common/setting_dialog.h"

#include "engine/audio/audio.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "framework/audio/game_vibrator_manager.h"
#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/json/json.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/components/setting_slider.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "framework/util/utility.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/config/update_config.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/common/dlg_rate_us_warning.h"
#include "game/dialogs/common/setting_actions.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

// The heights with the social button, and what each loses without it.
constexpr float kDialogHeight = 780;
constexpr float kSlidersHeight = 432;
constexpr float kButtonsHeight = 251;
constexpr float kSocialButtonHeight = 79;
// The value of `facebookEnter` for a login that starts here.
constexpr int kLoginFromSettings = 2;

// A missing activity node counts as locked.
bool IsSocialLoginUnlocked() {
  const auto node = ActivityDataManager::Instance().FindActivityNodeData(EnumActivityName::LoginFb);
  return node && node->IsUnlock;
}

// "Version 1.0.7.25.11": the application, the tables, and the player's two test groups.
std::string VersionLine() {
  const std::string& application = platform::App().Version;
  // If the local table version can't be parsed, the application's own version supplies the digits
  // instead.
  const auto installed =
      TryFromJson<HotUpdateConfig>(SettingDialog::GetLocalConfigVersion(GlobalInfo::Instance().ConfigVersionLocalPath));
  std::string tables = installed ? installed->Version : application;
  // Dots go first so that the last two characters are digits of the version: tables "1.0.25"
  // become "1025" and give "25". With fewer than two characters left, that part stays empty.
  std::erase(tables, '.');
  const UserCacheMgr& player = UserCacheMgr::Instance();
  return fmt::format("Version {}.{}.{}{}", application, tables.size() < 2 ? "" : tables.substr(tables.size() - 2),
                     player.IsALevel() ? 1 : 2, player.IsAGameAi());
}

Task<IDialogResult> UntilClosing(Ref<const PopupBase> dialog) {
  // The reference is tested before IsClosing, so the wait also ends for a dialog that was
  // destroyed, as the first row does inside a level. The coroutine keeps its own reference and
  // doesn't use the dialog's this.
  co_await WaitUntil([dialog] { return !dialog || dialog->IsClosing(); });
  co_return IDialogResult();
}

}  // namespace

void SettingDialog::OnCreate() {
  Popup3Base::OnCreate();
  content_->At<Text>("Title").SetKey("bar_settings");
  InitSwitches();
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_FACEBOOK_LOGIN_SUCCESS, this,
                                        &SettingDialog::OnFacebookLoginSuccess);
  socialButton_ = content_->Find("ButtonArea/FacebookButton");
  // Needs the lookup above, since the layout depends on whether the button exists.
  FitToSocialButton();

  const Node& links = content_->At("ButtonArea/Item4");
  links.At<Button>("PrivacyButton").onClick.Connect(this, Utility::OpenPrivacyPolicy);
  links.At<Button>("TermsServiceButton").onClick.Connect(this, Utility::OpenTermsOfService);
  links.At<Button>("DeleteAccountButton").onClick.Connect(this, Utility::OpenAccountDeletion);
}

void SettingDialog::InitSwitches() {
  // Sets up one switch. The state is assigned before the handler, so showing the initial value
  // can't trigger apply. As apply is a plain function pointer, the lambdas passed in can't capture
  // anything.
  const auto bind = [this](std::string_view name, bool isOn, void (*apply)(bool)) {
    auto& slider = content_->At("SlidersArea/sliderBg").At(name).At("Slider").GetOrAdd<SettingSlider>();
    slider.isOn = isOn;
    slider.onValueChanged = [&slider, apply] { apply(slider.isOn); };
  };
  // The switch means "on" while the audio side speaks of "muted", so the value is negated in both
  // directions: turning music on posts false.
  bind("MusicSlider", !Audio::Instance().IsMusicMuted(),
       [](bool on) { ZtEventCenter::Instance().PostEventAsync(ZtBaseEventType::E_NOTIFY_MUSIC_MUTE_CHANGED, !on); });
  bind("SoundSlider", !Audio::Instance().IsSoundMuted(),
       [](bool on) { ZtEventCenter::Instance().PostEventAsync(ZtBaseEventType::E_NOTIFY_SOUND_MUTE_CHANGED, !on); });
  // Vibration counts as on until the player has stored a choice. Its event carries no value, so
  // the preference and the manager are updated before it is posted.
  bind("HintSlider", LocalPrefsHelper::GetBool(GameVibratorManager::kSettingKey, true), [](bool on) {
    LocalPrefsHelper::SetBool(GameVibratorManager::kSettingKey, on);
    GameVibratorManager::Instance().EnableVibrator(on);
    ZtEventCenter::Instance().PostEventAsync(ZtBaseEventType::E_NOTIFY_VIBRATOR_MUTE_CHANGED);
  });
}

void SettingDialog::FitToSocialButton() {
  const bool shown = socialButton_ && IsSocialLoginUnlocked();
  if (socialButton_) socialButton_->SetActive(shown);
  // The heights are computed from the constants, not from the current sizes, so a second call
  // doesn't shrink the dialog again. Without the button the content is 780 - 79 = 701 high, the
  // sliders 353 and the buttons 172.
  const float saved = shown ? 0 : kSocialButtonHeight;
  ClassExtension::SetHeight(content_->At("ButtonArea"), kButtonsHeight - saved);
  ClassExtension::SetHeight(content_->At("SlidersArea"), kSlidersHeight - saved);
  ClassExtension::SetHeight(content_, kDialogHeight - saved);
}

void SettingDialog::SwitchSkinFunc(bool isGame) {
  // A call with false changes nothing; it doesn't bring a hidden row back.
  if (!isGame) return;
  if (Node* skinRow = content_->Find("SlidersArea/imgSwitchSkin")) skinRow->SetActive(false);
  FitToSocialButton();
}

void SettingDialog::OnFirstFrame() {
  content_->At<Text>("ButtonArea/RtkVersion").SetText(VersionLine());
  const UserCacheMgr& player = UserCacheMgr::Instance();
  // Being logged in takes both an id and a positive status.
  ShowSocialButton(!player.UserFbId().empty() && player.UserFbStatus() > 0);
}

void SettingDialog::SetPopupData(const IPopupData& data) {
  using namespace SettingActions;
  // By `EnumSettingEntry`.
  static constexpr std::pair<Row, Row> kRows[] = {
      {{"tutorial", "setting_tutorial_des", StartTutorial}, {"settings_contract", "setting_contact_des", nullptr}},
      {{"button_retry_green", "setting_retry_des", RetryChallenge},
       {"map_challenge", "setting_map_des", BackToChallengeLobby}},
      {{"button_retry_green", "setting_retry_des", RetryLevel}, {"button_map_blue", "setting_map_des", BackToMap}},
      {{"button_retry_green", "setting_retry_des", RetryBrainLevel},
       {"button_map_blue", "setting_map_des", BrainBackToMap}},
  };
  Popup3Base::SetPopupData(data);
  const EnumSettingEntry entry = data.As<EnterSettingDialogData>().SettingEntry;
  const bool isInLevel = entry != EnumSettingEntry::OutSideGame;
  // The enum value is the index, so the order of the pairs must follow the enum. InSideMapGame is
  // 2 and selects RetryLevel with BackToMap.
  const auto& [first, second] = kRows[static_cast<int>(entry)];
  // Only the first row inside a level removes the dialog at once; the other cases leave it to
  // Close.
  BindRow("SlidersArea/imgTurorial", first, isInLevel, /*goesAtOnce=*/isInLevel);
  BindRow("SlidersArea/imgContactUs", second, isInLevel, /*goesAtOnce=*/false);
}

void SettingDialog::BindRow(std::string_view path, const Row& row, bool isInLevel, bool goesAtOnce) {
  const Node& node = content_->At(path);
  node.At<Text>("Tip").SetKey(row.tip);
  node.At<Text>("Button/text").SetKey(row.label);
  node.At("Button/ad").SetActive(isInLevel);
  node.At<Button>("Button").onClick.Connect(this, [this, action = row.action, goesAtOnce] {
    // Without this check, a second tap while the dialog is closing would run the action again.
    if (IsClosing()) return;
    if (!action) return SettingActions::ContactUs();
    action();
    Close();
    // Destroying the node comes last, since nothing may use the dialog afterwards.
    if (goesAtOnce) GetNode().Destroy();
  });
}

Task<IDialogResult> SettingDialog::WaitOpen() { return UntilClosing(this); }

void SettingDialog::ShowSocialButton(bool isLoggedIn) {
  if (!socialButton_) return;
  socialButton_->At<Text>("TextInfo").SetKey(isLoggedIn ? "logout_facebook" : "login_facebook");
  Signal<>& onClick = socialButton_->Require<Button>().onClick;
  // This method runs again whenever the login state changes. Without clearing, the old handler
  // would stay connected and one tap would both log in and log out.
  onClick.Clear();
  onClick.Connect(this, [this, isLoggedIn] {
    if (isLoggedIn) {
      ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TO_QUIT_FACEBOOK);
      // Logging out relabels the button at once, whereas logging in leaves it as it is until the
      // success event arrives.
      return ShowSocialButton(false);
    }
    // Set before the event is posted, so that its listeners already find the origin of the login.
    GameBuryingPointManager::Instance().facebookEnter = kLoginFromSettings;
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TO_OPEN_FACEBOOK);
    LogEventHelper::LogEvent("facebook_settng");
  });
}

void SettingDialog::OnFacebookLoginSuccess(const std::vector<RewardItemCfg>& rewards) {
  // The button changes only once the user's id is present; the event alone isn't enough.
  if (!UserCacheMgr::Instance().UserFbId().empty()) ShowSocialButton(true);
  // With rewards the dialog stays open, because they are shown at its social button.
  if (rewards.empty()) Close();
  LogEventHelper::LogEvent("facebook_login_reward");
  if (socialButton_) AnimationMoboManager::Instance().PlayCollectionItemWithoutFlying(socialButton_, rewards).Forget();
}

void SettingDialog::OnReteUsClick() { PopupMgr::Instance().Open<DlgRateUsWarning>({.EnterWay = 1}); }

std::string SettingDialog::GetLocalConfigVersion(std::string_view path) {
  return LocalCacheHelper::Get(path).value_or("");
}

void SettingDialog::Describe(Fields& fields) {
  Popup3Base::Describe(fields);
  fields.Method("OnReteUsClick", this, &SettingDialog::OnReteUsClick);
}

}  // namespace ZtGame
