/*
 * Shows the loading screen at start-up until a scene reports that it has started. OnFirstFrame
 * loops the label and marker animations and fills the bar over five seconds; OnSceneStarted
 * completes the bar and destroys the node shortly afterwards. ShowFailure swaps the moving parts
 * for the cause of a failure.
 */
#include "game/app/scenes/start_loading.h"

#include "engine/draw/canvas.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"

namespace ZtGame {
namespace {

constexpr int kCoveringOrder = 30000;
constexpr float kBarWidth = 558;
constexpr float kMarkerWidth = 64;
constexpr float kArrivedMarkerWidth = 48;
constexpr float kFillBeforeStart = 0.98f;
constexpr float kFillSeconds = 5;
constexpr float kLingerSeconds = 0.1f;

}  // namespace

void StartLoading::OnFirstFrame() {
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_SCENE_STARTED, this, &StartLoading::OnSceneStarted);
  // It starts below the consent dialog, but must cover whatever the first real scene puts up.
  World::Instance().onSceneReplaced.Connect(this, [this] {
    Canvas& canvas = GetNode().At<Canvas>("Canvas");
    canvas.SetLayer(SortingLayer::LoadingLayer);
    canvas.SetSortingOrder(kCoveringOrder);
  });

  Text& label = GetNode().At<Text>("Canvas/txtLoading");
  Sequence(this)
      .Append(TweenAlpha(label, 1, 0.5f))
      .Append(TweenAlpha(label, 0, 0.25f))
      .AppendInterval(0.5f)
      .SetLoops(kForever);
  TweenRotate(GetNode().At("Canvas/Progress/ProgressTb"), -360.0f, 1).SetLoops(kForever);
  ShowProgress(0, kMarkerWidth);
  // The timed fill stops at 98 percent, so the bar is full only once a scene has really started.
  fillTween_ =
      TweenValue(this, 0, kFillBeforeStart, kFillSeconds, [this](float fill) { ShowProgress(fill, kMarkerWidth); });
}

void StartLoading::OnSceneStarted() {
  // Later scenes post the same event, and this node lives on for a moment, so it stops listening
  // at once.
  ZtEventCenter::Instance().RemoveListeners(this);
  // Killed before the bar is completed, or its next step would pull the bar back below full.
  fillTween_.Kill();
  ShowProgress(1, kArrivedMarkerWidth);
  DelayedCall(this, kLingerSeconds, [this] { GetNode().Destroy(); }, TimeMode::Real);
}

void StartLoading::ShowProgress(float fill, float markerWidth) {
  GetNode().At<Image>("Canvas/Progress").SetFillAmount(fill);
  Node& marker = GetNode().At("Canvas/Progress/ProgressTb");
  marker.SetSizeDelta(Vec2(markerWidth));
  // Keeps the marker at the end of the filled part: a fill of 0.5 puts it at 279 of 558.
  marker.SetAnchoredPosition({fill * kBarWidth, 0});
}

void StartLoading::ShowFailure(std::string_view cause) {
  for (const char* part : {"Canvas/Friends", "Canvas/Track", "Canvas/Progress", "Canvas/txtLoading"})
    GetNode().At(part).SetActive(false);
  GetNode().At("Canvas/Failure").SetActive(true);
  Text& label = GetNode().At<Text>("Canvas/Failure/Cause");
  // The cause is arbitrary text, so characters that look like markup must be shown as they are.
  label.SetMarkup(false);
  label.SetText(cause);
}

}  // namespace ZtGame
