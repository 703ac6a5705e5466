#pragma once

#include <typeindex>

#include "ui/screens/UIScreen.h"

namespace Karvel::Scripts::UI {

/// Shows one full screen at a time. Screens are known by their exact class; an unknown one gives null.
class IUIManager {
public:
    /// Hides the current screen and shows this one in its place.
    template <class T>
    T* ShowScreen() {
        T* screen = GetScreen<T>();
        if (screen) {
            MakeCurrent(*screen);
        }
        return screen;
    }

    template <class T>
    T* GetScreen() const {
        return static_cast<T*>(FindScreen(typeid(T)));
    }

protected:
    ~IUIManager() = default;

private:
    virtual UIScreen* FindScreen(std::type_index type) const = 0;
    virtual void MakeCurrent(UIScreen& screen) = 0;
};

} // namespace Karvel::Scripts::UI
