/*
 * Fills notice boxes from one data record and wires their buttons. SetPopupData sets the texts and
 * the close button, then passes the buttons on to Offer, which shows one and makes its click run
 * the action and close the dialog. For the common notice, ShowButton first wraps the action so
 * that the pressed key becomes the result.
 */
#include "game/dialogs/notices/dialog_common_notice.h"

#include "engine/core/log.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/text/rich_text_widget_extend.h"

namespace ZtGame {
namespace {

constexpr std::string_view kTitle = "Title";
constexpr std::string_view kBody = "Image/contentMsg";
constexpr std::string_view kSingleButton = "SingleButton";
constexpr std::array<std::string_view, 2> kButtonPair{"LeftButton", "RightButton"};

// With neither a key nor a literal text the label keeps the template's.
void Fill(Text& label, const std::string& key, const std::string& literal) {
  if (!key.empty()) return BindLocal(label, key);
  if (!literal.empty()) SetLocalWithString(label, literal);
}

// Shows a button that runs `action` and closes the dialog.
void Offer(PopupBase& dialog, Node& place, Action action) {
  place.SetActive(true);
  Signal<>& click = place.GetOrAdd<ZtCustomButton>().onClick;
  // Filling the same dialog again would otherwise leave the earlier handler connected beside the
  // new one.
  click.Clear();
  click.Connect(dialog, [&dialog, action = std::move(action)] {
    // A second tap while the dialog closes must not run the action again.
    if (dialog.IsClosing()) return;
    ClassExtension::SafeInvoke(action);
    dialog.Close();
  });
}

}  // namespace

void DialogCommonNotice::SetPopupData(const IPopupData& data) {
  Popup3Base::SetPopupData(data);
  const auto& notice = data.As<CommonPopupData>();
  SetBackGroundSupportClose(notice.BackgroundSupportClose);
  if (!notice.BackgroundSupportClose) imageBg_->GetNode().GetOrAdd<Button>().SetInteractable(false);
  Fill(content_->At<Text>(kBody), notice.ContentLocalKey, notice.ContentMsg);
  Fill(content_->At<Text>(kTitle), notice.TitleLocalKey, notice.TitleMsg);
  if (closeButton_) closeButton_->GetNode().SetActive(notice.HasCloseBtn);

  // One button takes the single place, and two take left and right. Of three, the first two are
  // shown and a warning is logged; with none, no place is switched on.
  const std::size_t count = notice.Buttons.size();
  if (count > kButtonPair.size()) Log::Warning("a notice has room for two of its {} buttons", count);
  for (std::size_t i = 0; i < std::min(count, kButtonPair.size()); ++i) {
    ShowButton(content_->At(count == 1 ? kSingleButton : kButtonPair[i]), notice.Buttons[i], notice);
  }
}

void DialogCommonNotice::ShowButton(Node& place, const NoticeButton& button, const CommonPopupData& notice) {
  // The lambda copies the button, since the click may come after the caller's data has gone. The
  // result is set before OnTouch and the close, so it is ready when the dialog goes.
  Offer(*this, place, [this, button] {
    SetResult(CommonNoticeResultData{button.Key});
    ClassExtension::SafeInvoke(button.OnTouch);
  });
  Text& label = place.At<Text>("text");
  const auto literal = notice.ButtonsMsg.find(button.Key);
  literal != notice.ButtonsMsg.end() ? SetLocalWithString(label, literal->second) : BindLocal(label, button.Key);
}

void UpdateAppDialog::OnCreate() {
  DialogCommonNotice::OnCreate();
  for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>()) canvas->SetLayer(SortingLayer::LoadingLayer);
}

void DialogQuitApp::SetPopupData(const IPopupData& data) {
  Popup3Base::SetPopupData(data);
  const auto& notice = data.As<CommonPopupData>();
  BindLocal(content_->At<Text>(kBody), notice.ContentMsg);
  BindLocal(content_->At<Text>(kTitle), notice.TitleMsg);
  if (closeButton_) closeButton_->GetNode().SetActive(notice.HasCloseBtn);
  // Without buttons the template's single place stays as it is; of several, only the first is
  // used.
  if (notice.Buttons.empty()) return;
  Node& place = content_->At(kSingleButton);
  Offer(*this, place, notice.Buttons.front().OnTouch);
  BindLocal(place.At<Text>("text"), notice.Buttons.front().Key);
}

}  // namespace ZtGame
