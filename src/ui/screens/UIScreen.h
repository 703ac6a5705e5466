#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::UI {

class AnimationsPlayer;

/// A full screen. It comes and goes with its authored animations, and swallows touches while it goes.
class UIScreen : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    Host::Ref<AnimationsPlayer> _animationsPlayer;
    Host::Ref<Host::Object> _screenBlocker;
};

} // namespace Karvel::Scripts::UI
