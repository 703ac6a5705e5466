#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "ui/screens/IUIManager.h"

namespace Karvel::Scripts::UI {

/// The scene's screen registry.
class UIManager final : public Host::Component, public IUIManager {
public:
    void Describe(Host::Fields& fields) override;

    /// The screen shown last, or null before the first.
    UIScreen* CurrentScreen() const { return _currentScreen.Get(); }

private:
    void OnCreate() override;
    UIScreen* FindScreen(std::type_index type) const override;
    void MakeCurrent(UIScreen& screen) override;

    std::vector<Host::Ref<UIScreen>> _views;
    std::map<std::type_index, Host::Ref<UIScreen>> _screensByType;
    Host::Ref<UIScreen> _currentScreen;
};

} // namespace Karvel::Scripts::UI
