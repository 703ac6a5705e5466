#pragma once

#include "host/events/Callback.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::ScreenFading {

/// The curtain that hides a change of scene.
class IScreenFader {
public:
    virtual ~IScreenFader() = default;

    virtual void ShowCurtainImmediate() = 0;
    virtual void ShowCurtain(Host::Callback<> onComplete = {}) = 0;
    virtual void HideCurtainImmediate() = 0;
    virtual void HideCurtain(Host::Callback<> onComplete = {}) = 0;
};

} // namespace Karvel::Scripts::Services::ScreenFading
