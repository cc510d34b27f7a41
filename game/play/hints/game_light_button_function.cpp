/*
 * Runs the light-bulb button: its on and off faces, its count, its blink, and what a press does.
 * InitPage sets the state and count and connects the button. The button does not change the count
 * by itself: an ad's bulbs go to ADRewardComplete and a switch is reported through onButtonClick,
 * so the owner has to call UpdateUI with the new number.
 */
#include "game/play/hints/game_light_button_function.h"

#include "engine/clips/animator.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/reward_ad_base.h"

namespace ZtGame {
namespace {

constexpr char kOffIcon[] = "btnLight/off/icon";
constexpr Color kBlinkColor = Color::Hex(0xFFEB04);

int BulbsPerAd() {
  constexpr int kDefault = 3;
  // A count of zero or less in the configuration gives the default of three.
  const int count = GameCommonConfigMgr::Instance().GameCommonConfig().LightAdCount;
  return count > 0 ? count : kDefault;
}

}  // namespace

void GameLightButtonFunction::InitPage(int startCount, bool lightState) {
  ShowState(lightState);
  UpdateUI(startCount);
  Signal<>& click = GetNode().At<Button>("btnLight").onClick;
  // Disconnecting first keeps a single connection when InitPage runs again, so one press does not
  // switch the hints twice.
  click.Disconnect(this);
  click.Connect(this, &GameLightButtonFunction::OnClick);
}

void GameLightButtonFunction::ShowState(bool on) {
  on_ = on;
  GetNode().At("btnLight/on").SetActive(on);
  GetNode().At("btnLight/off").SetActive(!on);
}

void GameLightButtonFunction::UpdateUI(int count) {
  const Node& node = GetNode();
  int_useCount = count;
  const bool empty = count <= 0;
  node.At("ADRoot").SetActive(empty);
  node.At<Text>("btnLight/on/textCount").SetText(empty ? fmt::format("+{}", BulbsPerAd()) : std::to_string(count));
  Animator& animator = node.At<Animator>("btnLight");
  empty ? animator.Play("LightAni") : animator.Stop();
}

void GameLightButtonFunction::OnClick() {
  StopTipUseLight();
  // Without bulbs a press leaves the switch as it is and offers an ad instead.
  if (int_useCount <= 0) return ShowAd();
  ShowState(!on_);
  onButtonClick();
}

void GameLightButtonFunction::ShowAd() {
  if (!AdExtention::CheckRewardedAdReady()) return;
  GetNode().At<PropAdReward>("ADRoot").ClearAdState();
  AdExtention::ShowRewardedAdInGame(AdRewardedShowScenes::WatchAdToGetLightCount, this, [this](bool rewarded) {
    if (!rewarded) return;
    LogEventHelper::LogEvent("tip_ads");
    // ADRewardComplete has to be set before an ad pays out, since calling an empty std::function
    // throws.
    ADRewardComplete(BulbsPerAd());
  });
}

void GameLightButtonFunction::PlayTipUseLight() {
  // An earlier blink is ended first, so that two tweens never drive the same icon and the new one
  // starts from the default colour.
  StopTipUseLight();
  lightColor_ =
      TweenColor(GetNode().At<Image>(kOffIcon), kBlinkColor, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete([this] {
        StopTipUseLight();
      });
}

void GameLightButtonFunction::StopTipUseLight() {
  lightColor_.Kill();
  // A killed tween can leave the icon halfway to yellow, so the colour is put back by hand.
  GetNode().At<Image>(kOffIcon).SetColor({});
}

}  // namespace ZtGame
