#pragma once

#include "host/Host.h"

namespace Host {
class Animator;
}

namespace Karvel::Scripts::Regional {

/// A preview model for a skins shop, which makes one of four entrances.
class PlayerSkinShop final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;

    /// From 1 to 4; any other makes no entrance.
    int _type = 0;
    Host::Ref<Host::Animator> _animator;
};

} // namespace Karvel::Scripts::Regional
