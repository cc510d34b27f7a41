/*
 * Measures the real time between frames, smooths it and draws it as debug text.
 */
#include "framework/ui/components/fps_display.h"

#include <fmt/format.h>

#include "engine/text/debug_label.h"
#include "framework/startup/global_info.h"

namespace ZtFramework {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kFontSize = GlobalInfo::Design_Height * 2 / 100;
constexpr Color kYellow = Color::Hex(0xFFEB04);

}  // namespace

void FPSDisplay::OnFirstFrame() {
  if (DeployOption::Instance().deployEnv == DeployEnvEnum::Release) SetEnabled(false);
  // Without this the first frame would be measured from the clock's epoch.
  lastFrame_ = std::chrono::steady_clock::now();
}

void FPSDisplay::OnFrame() {
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<float> frameTime = now - std::exchange(lastFrame_, now);
  // Each frame closes a tenth of the gap: one frame of 36 ms after a steady 16 ms shows as 18 ms.
  deltaTime_ += (frameTime.count() - deltaTime_) * kSmoothing;
}

void FPSDisplay::OnDebugDraw() {
  const std::string text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000, 1 / deltaTime_);
  DebugLabel({{0, 0}, {kDesignSize.x, kFontSize}}, text, kFontSize, kYellow);
}

}  // namespace ZtFramework
