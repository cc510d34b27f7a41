/*
 * Shows the text and widget components side by side with sample content. The handlers report
 * through Say, which uses the "Sized" label as its output.
 */
#include "game/dialogs/components/widget_kit_dialog.h"

#include "engine/scene/world.h"
#include "framework/ui/components/fps_display.h"
#include "framework/ui/components/layout_components.h"
#include "framework/ui/text/count_down_timer.h"
#include "framework/ui/text/rich_text_widget_sizer.h"
#include "framework/ui/text/text_bitmap.h"
#include "framework/ui/widgets/button_pro.h"

namespace ZtGame {
namespace {

constexpr int kCountDownSeconds = 90;

}  // namespace

void WidgetKitDialog::OnFirstFrame() {
  const std::string sample = Localize("kit_sample");
  content_->At<TextBitmap>("Shrunk").SetTextString(sample);
  content_->At<TextBitmap>("Shortened").SetTextStringEllipsize(sample);
  content_->At<RichTextWidgetSizer>("Sized").UpdateRect();
  // The timer takes ticks, so the 90 seconds are converted through a TimeSpan first.
  content_->At<CountDownTimerWithTimeSpan>("Timer").UpdateTime(
      platform::TimeSpan::FromSeconds(kCountDownSeconds).Ticks());

  content_->At<ZtCustomImage>("Picture").OnClickAction = [this] { Say("kit_tapped"); };
  content_->At<ButtonPro>("Hold").m_ButtonLongPressExtend.AddListener(this, [this] { Say("kit_held"); });
  content_->At<CustomToggle>("FrameRate").onValueChanged.Connect(this, [](bool on) {
    // The display is looked up from the world's root, as it isn't part of this dialog's content.
    World::Instance().Root().GetInChildren<FPSDisplay>()->SetEnabled(on);
  });
}

void WidgetKitDialog::Say(std::string_view key) {
  content_->At<Text>("Sized").SetKey(key);
  // Has to follow the text change, so that the size is worked out for the new words.
  content_->At<RichTextWidgetSizer>("Sized").UpdateRect();
}

}  // namespace ZtGame
