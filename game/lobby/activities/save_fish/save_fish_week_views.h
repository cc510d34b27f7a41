#pragma once

#include "engine/scene/node.h"
#include "game/data/activities/activity_view_data.h"
#include "game/prelude.h"

// Draws the two halves of the weekly save-the-fish dialog. Each may be called again with a newer snapshot.
namespace ZtGame::SaveFishWeekViews {

void DrawWeek(Node& week, const SaveFishUIData& data, bool animate);
void DrawTask(Node& row, const SaveFishUIData& data, int task, bool animate);

}  // namespace ZtGame::SaveFishWeekViews
