/*
 * Drives UI components and the audio manager with simulated input and stepped frames, then checks
 * what a player would see or hear. Components are built from markup or a template, used through
 * pointer input or their own methods, and examined once enough frames have passed for the change
 * to show. The fixture registers the components before anything is built, because the markup
 * refers to them by name. It also gathers the names of played sounds and counts callback runs.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/templates/templates.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/startup/global_info.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/components/event_trigger_listener.h"
#include "framework/ui/components/setting_slider.h"
#include "framework/ui/module.h"
#include "framework/ui/text/count_down_timer.h"
#include "framework/ui/text/number_text.h"
#include "framework/ui/text/rich_text_widget_sizer.h"
#include "framework/ui/text/text_bitmap.h"
#include "framework/ui/widgets/button_pro.h"
#include "platform/clock.h"
#include "platform/link_opener.h"
#include "tests/support/framework_fixture.h"

namespace ZtFramework {
namespace {

using platform::TimeSpan;

class UiComponentsTest : public tests::FrameworkFixture {
 protected:
  UiComponentsTest() {
    RegisterUiComponents();
    GlobalInfo::Instance().CommonTouchClickSound = "click_button";
    Audio::Instance().onPlayed.Connect({}, [this](const std::string& name) { sounds.push_back(name); });
  }

  template <class T>
  static T& Make(std::string_view xml) {
    return InstantiateText(xml, Scene()).Require<T>();
  }
  // Holds the pointer down for the given time and releases it at the second point; with equal
  // points it is a plain long press. The frames after the release let it be handled before the
  // caller checks anything.
  static void Drag(Vec2 from, Vec2 to, float seconds) {
    Input::Instance().PushDown(from);
    StepSeconds(seconds);
    Input::Instance().PushUp(to);
    Step(2);
  }

  static constexpr Vec2 kCentre{360, 640};
  std::vector<std::string> sounds;
  int calls = 0;
  Action count = [this] { ++calls; };
};

TEST_F(UiComponentsTest, AButtonSwellsSoundsAndCanBeSwitchedOffOrBlocked) {
  auto& button =
      Make<ZtCustomButton>(R"(<node size="99" scale="2"><ZtCustomButton/><image name="I" color="#FF0000"/></node>)");
  Node& node = button.GetNode();
  button.onClick.Connect(node, count);
  Input::Instance().PushDown(kCentre);
  Step();
  // The swelling is relative to the node's own scale: 2 times 1.1 gives 2.2. The release must
  // bring back exactly 2, not 1.
  EXPECT_FLOAT_EQ(node.Scale().x, 2.2f);
  Input::Instance().PushUp(kCentre);
  Step();
  EXPECT_EQ(node.Scale().x, 2);

  button.SetInteractable(false);
  Click(node);
  EXPECT_EQ(node.At<Image>("I").GetColor(), Color::Hex(0x969696));
  // The markup puts no image on the button's own node. The one found here is fully transparent, so
  // the visible picture is the child, which is also what turns grey and later gets its own red
  // back.
  EXPECT_EQ(node.Require<Image>().Alpha(), 0);
  EXPECT_EQ(sounds.size(), 2u);
  button.SetInteractable(true);
  EXPECT_EQ(node.At<Image>("I").GetColor(), Color::Hex(0xFF0000));

  // Blocks the button for 0.3 seconds. Neither the click while it was switched off nor the one
  // inside this block is counted, so calls is still 1 until the time has passed.
  ClassExtension::Enable(button, 0.3f);
  Click(node);
  EXPECT_EQ(calls, 1);
  StepSeconds(0.3f);
  Click(node);
  EXPECT_EQ(calls, 2);
}

TEST_F(UiComponentsTest, ALongPressFiresOnceAndOnlyWhileHeld) {
  auto& button = Make<ButtonPro>(R"(<node size="99"><ButtonPro longPress="1.5"/></node>)");
  button.m_ButtonLongPressExtend.AddListener(button, count);
  // One second is shorter than the 1.5 the markup asks for. The two seconds after the release show
  // that the timer does not run on without the pointer.
  Drag(kCentre, kCentre, 1);
  StepSeconds(2);
  EXPECT_EQ(calls, 0);
  // Four seconds would hold two full periods of 1.5, yet the callback must run once per press.
  Drag(kCentre, kCentre, 4);
  EXPECT_EQ(calls, 1);
}

TEST_F(UiComponentsTest, AHeldPointerRepeatsEvenWhenClicksAreGated) {
  auto& listener = Make<EventTriggerListener>(R"(<image size="99"><EventTriggerListener/></image>)");
  listener.isCanClick = false;
  listener.onClick = [](Node&) { ADD_FAILURE(); };
  listener.onPress = [this](Node&) { ++calls; };
  Drag(kCentre, kCentre, 1.5f);
  // A hold of 1.5 seconds gives about 15 calls, one each tenth of a second. The tolerance of one
  // allows for where the frame boundaries fall.
  EXPECT_NEAR(calls, 15, 1);
}

TEST_F(UiComponentsTest, TwoQuickClicksOnASwitchReportBothStates) {
  auto& slider = Instantiate("Switch", Scene()).Require<SettingSlider>();
  std::vector<bool> states;
  slider.onValueChanged = [&] { states.push_back(slider.isOn); };
  Click(kCentre);
  Click(kCentre);
  // Gives the sliding block time to settle. It ends left of the middle, the off side, because the
  // second click reversed the first.
  StepSeconds(0.3f);
  EXPECT_EQ(states, (std::vector{true, false}));
  EXPECT_LT(slider.GetNode().At("SlideBlock").LocalPosition().x, 0);
}

TEST_F(UiComponentsTest, ACountDownTicksPadsAndRunsOutOnce) {
  // Parts are cut, not rounded: 53.9 hours are 2 days and 5.9 hours, shown as 05h. Likewise 3723
  // seconds are 3600 + 120 + 3.
  EXPECT_EQ(FormatCountDown(TimeSpan::FromHours(53.9)), "2d 05h");
  EXPECT_EQ(FormatCountDown(TimeSpan::FromSeconds(3723)), "1:02:03");
  auto& timer = Make<CountDownTimer>("<text><CountDownTimer/></text>");
  const Text& label = timer.GetNode().Require<Text>();
  timer.TimeOutCallback = count;
  timer.SetPrefixString("x");
  timer.UpdateTime((platform::Now() + TimeSpan::FromSeconds(2.5)).ToBinary(), true, 6);
  StepSeconds(1);
  // After one second 1.5 of the 2.5 remain, shown as 0:01. That text is padded on the left to the
  // six characters asked for, and the prefix stands before the padding.
  EXPECT_EQ(label.GetText(), "x  0:01");
  StepSeconds(5);
  // Running out clears the whole label, prefix included, and the callback is not repeated in the
  // seconds that follow.
  EXPECT_EQ(label.GetText(), "");
  EXPECT_EQ(calls, 1);
}

TEST_F(UiComponentsTest, ANumberSetBeforeTheFirstFrameKeepsItsSeparator) {
  auto& number = Make<NumberText>(R"(<text><NumberText number="5"/></text>)");
  // Set before any frame has run, so the component's start must not put back the 5 from the markup
  // or lose the separator and sign.
  number.SetNumber(1'000'000, ",", "+");
  Step();
  EXPECT_EQ(number.GetNode().Require<Text>().GetText(), "+1,000,000");
}

TEST_F(UiComponentsTest, TheSizerBoundsOnlyTheAxesItControls) {
  auto& sizer =
      Make<RichTextWidgetSizer>(R"(<text size="50 40" wrap="false" text="A text that is far wider than three hundred">
    <RichTextWidgetSizer controlAxes="Horizontal" maxSize="300" padding="10 0"/></text>)");
  sizer.UpdateRect();
  // The text is wider than the limit, so the width is the maximum of 300 plus the padding of 10.
  // The height is not controlled and stays at 40.
  EXPECT_EQ(sizer.GetNode().Size(), Vec2(310, 40));
}

TEST_F(UiComponentsTest, ALinkOpensOnlyWhenReleasedWhereItWasPressed) {
  Make<Text>(R"(<text size="600 60"><RichTxWidgetHyperlinks/></text>)")
      .SetText(R"(<link="https://a.test">MMMMM</link><link="https://b.test">MMMMM</link>)");
  const Vec2 aside{40, 0};
  // Presses on the first link and releases on the second, which must open neither. The plain click
  // that follows opens the second, so the history holds a single entry.
  Drag(kCentre - aside, kCentre + aside, 0.1f);
  Click(kCentre + aside);
  EXPECT_EQ(platform::Links().History(), std::vector<std::string>{"https://b.test"});
}

TEST_F(UiComponentsTest, ATextBitmapShowsTheLastTextAskedForAndRendersItOnce) {
  auto& bitmap = Make<TextBitmap>(
      R"(<node><TextBitmap image="I" text="T"/><image name="I"/><text name="T" size="200 50"/></node>)");
  bitmap.SetTextString("Reef");
  Step();
  const Sprite* first = bitmap.image->GetSprite();
  ASSERT_TRUE(first);
  // The texture is rendered at twice the layout size: 200 units become 400 pixels.
  EXPECT_EQ(first->texture->Pixels().width, 400);
  bitmap.SetTextString("Lagoon");
  // Two requests in one frame: the last one wins. Getting the same sprite pointer as before shows
  // that the earlier rendering of this text was reused.
  bitmap.SetTextString("Reef");
  Step();
  EXPECT_EQ(bitmap.image->GetSprite(), first);
  bitmap.SetTextStringWidthAutoScalingSync("i");
  // The automatic width follows the text, so one narrow letter takes far less than the 200 units
  // in the markup.
  EXPECT_LT(bitmap.GetTextSizeDelta().x, 40);
}

TEST_F(UiComponentsTest, TheMainMusicIsPausedWhateverIsNamedAndMutingSilencesSounds) {
  using enum GameSoundsLibMusic;
  GameAudioManager& audio = GameAudioManager::Instance();
  audio.ContinueMusic(bgm_mainwindow);
  // With false, naming another track leaves the main music playing. With true the main music
  // stops, although the name given is still not its own.
  audio.StopMusic(brain_bg, false);
  EXPECT_EQ(Audio::Instance().CurrentMusic(), "bgm_mainwindow");
  audio.StopMusic(brain_bg, true);
  EXPECT_EQ(Audio::Instance().CurrentMusic(), "");

  ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_NOTIFY_SOUND_MUTE_CHANGED, true);
  GameAudioManagerExd::PlayTileClick();
  // Music is reported through onPlayed too, so its start is the one entry. The tile click after
  // muting adds nothing.
  EXPECT_EQ(sounds, std::vector<std::string>{"bgm_mainwindow"});
  // Walks past the named sounds as well: an id without a sound gives an empty name and passes,
  // while a name that is given must belong to a loaded sound.
  for (int id = 0; id < 64; ++id) {
    const auto name = SoundName(static_cast<GameSoundsLibSounds>(id));
    EXPECT_TRUE(name.empty() || Audio::Instance().Has(name)) << name;
  }
}

}  // namespace
}  // namespace ZtFramework
