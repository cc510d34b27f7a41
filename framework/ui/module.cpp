/*
 * Adds the interface components to the shared `ComponentRegistry`, a few types to a call, so that
 * templates can use them. It has to run before a template that uses one of them is instantiated.
 */
#include "framework/ui/module.h"

#include "engine/templates/component_registry.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/components/event_trigger_listener.h"
#include "framework/ui/components/layout_components.h"
#include "framework/ui/components/setting_slider.h"
#include "framework/ui/components/view_animations.h"
#include "framework/ui/components/zt_custom_button.h"
#include "framework/ui/dialogs/popup_effects.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "framework/ui/text/count_down_timer.h"
#include "framework/ui/text/number_text.h"
#include "framework/ui/text/rich_text_widget_sizer.h"
#include "framework/ui/text/rich_tx_widget_hyperlinks.h"
#include "framework/ui/text/text_bitmap.h"
#include "framework/ui/widgets/button_pro.h"
#include "framework/ui/widgets/mirror_image.h"
#include "framework/ui/widgets/text_pro.h"

namespace ZtFramework {

void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // Single dialog classes need no entry here for `PopupMgr` to open them, since it puts the class
  // on the template's root with `GetOrAdd`.
  registry.Add<PopupMgr, GameAudioManager>();
  registry.Add<Popup1DefaultInOutEffect, Popup2DefaultInOutEffect, PopupWithSelfBackInOutEffect>();
  registry.Add<ZtCustomButton, ZtCustomImage, SettingSlider, CustomToggle, ZtSafeArea, CustomGridLayoutGroup>();
  // `NumberLabel` cannot be listed, as its `FormatAtStart` is pure virtual; its two concrete
  // classes stand here instead.
  registry.Add<CountDownTimer, CountDownTimerWithTimeSpan, NumberText, IndianNumberRtxText>();
  registry.Add<RichTextWidgetSizer, RichTxWidgetHyperlinks>();
  registry.Add<EventTriggerListener, ArrowMoveAnimation, SetAnimationHideTime>();
  registry.Add<ButtonPro, TextPro, MirrorImage, TextBitmap>();
}

}  // namespace ZtFramework
