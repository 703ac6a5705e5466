#pragma once

#include <vector>

#include "host/Host.h"

namespace Karvel::Scripts::Regional {

/// The objects that keep something switched on.
class Tokens {
public:
    /// True when this is the first. A token that is already held is refused with an error.
    bool Add(Host::Object& token);
    /// True when this was the last.
    bool Remove(Host::Object& token, bool complainIfMissing = true);

private:
    std::vector<Host::Ref<Host::Object>> _held;
};

} // namespace Karvel::Scripts::Regional
