#pragma once

#include "engine/task/task.h"
#include "game/data/event_payloads.h"
#include "game/lobby/map/map_chapter_view.h"

namespace ZtGame {

// What the map shows when its route passes a won level. Each ends when its show is over, and skips what the level's
// node lacks.

// Opens the level's chest, whose rewards fly to their counters.
Task<> PresentLevelChest(MapChapterView& chapter, int levelIndex, EventDataCollectionUserAsset rewards);
// Flies the rescued fish to the save-the-fish icon, if there is one.
Task<> PresentSavedFish(Node& levelNode);
// Celebrates a completed chapter until the player taps, plants its flag and clears the way to the next.
Task<> PresentChapterCompletion(MapChapterView& chapter, Ref<Node> levelNode);

}  // namespace ZtGame
