/*
 * Throws a Fault that names the type and tells dead from never set.
 */
#include "host/base/Ref.h"

#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host {

void FailDeadReference(const TypeInfo& type, bool wasSet) {
    throw Fault(fmt::format("followed {} Ref<{}>", wasSet ? "a dead" : "an empty", type.name));
}

} // namespace Host
