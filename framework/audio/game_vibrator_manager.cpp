/*
 * Sets the haptics switch from the stored setting when the manager is created, and gives each game
 * moment its own pattern.
 */
#include "framework/audio/game_vibrator_manager.h"

#include "framework/storage/local_prefs_helper.h"
#include "platform/haptics.h"

namespace ZtFramework {

using platform::HapticPattern;
using platform::TheHaptics;

// Only a stored 1 switches haptics on; a missing setting counts as 1.
GameVibratorManager::GameVibratorManager() { EnableVibrator(LocalPrefsHelper::GetInt(kSettingKey, 1) == 1); }

// Does not write the setting.
void GameVibratorManager::EnableVibrator(bool enable) { TheHaptics().SetEnabled(enable); }
void GameVibratorManager::OnVibrateForClick() { TheHaptics().Play(HapticPattern::Selection); }
void GameVibratorManager::OnVibrateForSelectTile() { TheHaptics().Play(HapticPattern::RigidImpact); }
void GameVibratorManager::OnVibrateForMatchSuccess() { TheHaptics().Play(HapticPattern::HeavyImpact); }

}  // namespace ZtFramework
