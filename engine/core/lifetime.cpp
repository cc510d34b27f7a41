/*
 * Reports the use of a null Ref by the handle's type.
 */
#include "engine/core/lifetime.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

void ThrowNullRef(const std::type_info& type) { throw std::logic_error("use of a null " + FullTypeName(type)); }

}  // namespace engine
