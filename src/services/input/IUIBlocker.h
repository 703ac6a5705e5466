#pragma once

#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::UIBlocking {

/// Swallows every touch on the screens while at least one block is open.
class IUIBlocker {
public:
    virtual ~IUIBlocker() = default;

    virtual void Block() = 0;
    virtual void Unblock() = 0;
    virtual void UnblockCompletely() = 0;
};

} // namespace Karvel::Scripts::Services::UIBlocking
