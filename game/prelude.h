#pragma once

#include "framework/prelude.h"

// Game code is written in the vocabulary of the engine and the framework.
namespace ZtGame {
using namespace ZtFramework;
}
