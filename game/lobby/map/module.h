#pragma once

namespace ZtGame {

// Registers the chapter map's components, and the developer screens that give it chapters.
void RegisterChapterMap();

}  // namespace ZtGame
