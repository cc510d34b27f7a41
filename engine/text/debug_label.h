#pragma once

#include <string_view>

#include "engine/draw/draw_list.h"

namespace engine {

// Shows a text above everything else for this frame only, from the upper left corner of a rectangle of the screen.
// It is meant for `OnDebugDraw`.
void DebugLabel(const Rect& screenRect, std::string_view text, float fontSize, const Color& color);

// Adds this frame's labels to a finished draw list.
void DrawDebugLabels(DrawList& list);

}  // namespace engine
