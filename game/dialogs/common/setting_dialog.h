#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

enum class EnumSettingEntry { OutSideGame, InSideChallengeGame, InSideMapGame, InSideBrainGame };

struct EnterSettingDialogData {
  EnumSettingEntry SettingEntry = EnumSettingEntry::OutSideGame;
};

// The switches, the social login, the legal links, and two buttons that depend on where it was opened: tutorial and
// support outside a level, retry and leave inside one.
class SettingDialog final : public Popup3Base {
 public:
  using PopupData = EnterSettingDialogData;
  // The `FromWhere` of a level that the tutorial button has started.
  static constexpr char kFromTutorialButton[] = "setting";

  void SetPopupData(const IPopupData& data) override;
  // Ends as soon as the dialog begins to close.
  Task<IDialogResult> WaitOpen() override;
  void OnReteUsClick();
  // Inside a level there is no row for choosing a skin.
  void SwitchSkinFunc(bool isGame);
  // The content of a local file; empty when there is none.
  static std::string GetLocalConfigVersion(std::string_view path);
  void Describe(Fields& fields) override;

 private:
  struct Row {
    std::string_view label;
    std::string_view tip;
    // What the button does before the dialog closes; null for the support mail, which leaves it open.
    void (*action)();
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void InitSwitches();
  void FitToSocialButton();
  void BindRow(std::string_view path, const Row& row, bool isInLevel, bool goesAtOnce);

  void ShowSocialButton(bool isLoggedIn);
  void OnFacebookLoginSuccess(const std::vector<RewardItemCfg>& rewards);

  // Null when the template has none.
  Ref<Node> socialButton_;
};

}  // namespace ZtGame
