#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::UI {
class IUIManager;
}

namespace Karvel::Scripts::UI::Displays {

/// A piece of the HUD of play that lives outside the gameplay screen, such as the boosts: once play has begun, it goes
/// and comes back with that screen. Before play it is left alone.
class ShownWithHud final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IUIManager& uiManager) { _uiManager = &uiManager; }

private:
    void OnStart() override;

    Host::Ref<Host::Object> _target;
    IUIManager* _uiManager = nullptr;
};

} // namespace Karvel::Scripts::UI::Displays
