#pragma once

namespace ZtGame {

// Registers the components and developer screens of the notices.
void RegisterNotices();

}  // namespace ZtGame
