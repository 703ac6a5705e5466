#pragma once

#include "host/injection/Container.h"
#include "host/scene/Component.h"

namespace Host {

/// A composition point: it binds its scene's services before any component of the scene is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Host
