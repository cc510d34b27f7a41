#pragma once

// What the two context buttons of the settings dialog do. Leaving or retrying a level first tries an interstitial.
namespace ZtGame::SettingActions {

void StartTutorial();
void ContactUs();

void RetryLevel();
void BackToMap();
void RetryChallenge();
void BackToChallengeLobby();
void RetryBrainLevel();
void BrainBackToMap();

}  // namespace ZtGame::SettingActions
