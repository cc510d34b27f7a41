#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// Makes the node a button whose click does `action` and nothing else.
void BindClick(Node& node, Lifetime owner, Action action);
// Shows or hides an optional child.
void ShowChild(const Node& node, std::string_view path, bool shown);
// Binds the label at `path` to a string key.
void BindChild(const Node& node, std::string_view path, std::string_view key);
// Shows the sprite on the node's image, at the sprite's own size.
void SetNativeSprite(const Node& node, std::string_view sprite);
// "3/10".
std::string CountOutOf(int count, int total);
// Lets a bar and its label show `count` out of `total`.
void ShowProgress(const Node& fill, const Node& label, int count, int total);

}  // namespace ZtGame
