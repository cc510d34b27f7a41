/*
 * Vibrates the device for 20 milliseconds on request, if the setting allows it. The setting is
 * read at the first frame and again on each change event, so a request uses the remembered value
 * and does not touch the settings store.
 */
#include "game/app/nodes/vibrator_function.h"

#include "framework/events/zt_event_center.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/zt_event_type.h"
#include "platform/haptics.h"

namespace ZtGame {
namespace {

constexpr int kVibrationMilliseconds = 20;

}  // namespace

void VibratorFunction::OnFirstFrame() {
  OnVibratorChange();
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtBaseEventType::E_NOTIFY_VIBRATOR_MUTE_CHANGED, this, &VibratorFunction::OnVibratorChange);
  events.AddListener(ZtEventType::E_NOTIFY_GAME_VIBRATOR, this, &VibratorFunction::Vibrator);
}

void VibratorFunction::OnVibratorChange() {
  // Vibration counts as switched on until the player has stored a choice.
  switchedOn_ = LocalPrefsHelper::GetBool(GameLocalPrefKeys::KEY_SETTING_HINT, true);
}

void VibratorFunction::Vibrator() {
  if (switchedOn_) platform::TheHaptics().Vibrate(kVibrationMilliseconds);
}

}  // namespace ZtGame
