#pragma once

namespace ZtGame {

// Registers the developer screens of the card book.
void RegisterCardBook();

}  // namespace ZtGame
