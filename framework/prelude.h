#pragma once

namespace engine {}

// Framework code is written in the engine's vocabulary.
namespace ZtFramework {
using namespace engine;
}
