#pragma once

// Makes the message classes and their enumerations usable in ZtGame without qualification. The classes themselves come
// from "schemas/<file>.pb.h"; include only the files that you need, as they are large.

namespace game::match3::sync {}
namespace game::busi {}

namespace ZtGame {

using namespace ::game::match3;
using namespace ::game::match3::sync;
using namespace ::game::busi;

}  // namespace ZtGame
