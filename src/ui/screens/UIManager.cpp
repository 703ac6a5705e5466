/*
 * Registers the scene's screens by class, hides them all at creation, and swaps the current one on
 * request.
 */
#include "ui/screens/UIManager.h"

namespace Karvel::Scripts::UI {

void UIManager::Describe(Host::Fields& fields) {
    fields.Required("views", _views);
}

void UIManager::OnCreate() {
    for (const auto& view : _views) {
        // Through a reference to a polymorphic class, typeid gives the screen's actual class,
        // which is the key that lookups use.
        const UIScreen& screen = *view;
        if (!_screensByType.emplace(typeid(screen), view).second) {
            Host::Log::Error("Two UIViews of the same class");
            break;
        }
    }
    for (const auto& view : _views) {
        view->GetObject().SetActive(false);
    }
}

UIScreen* UIManager::FindScreen(std::type_index type) const {
    const auto found = _screensByType.find(type);
    return found == _screensByType.end() ? nullptr : found->second.Get();
}

void UIManager::MakeCurrent(UIScreen& screen) {
    if (_currentScreen) {
        // The old screen's closing animation may still be playing while the new one opens.
        _currentScreen->Hide();
    }
    _currentScreen = &screen;
    screen.Show();
}

} // namespace Karvel::Scripts::UI
