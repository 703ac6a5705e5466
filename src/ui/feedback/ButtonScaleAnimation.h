#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Game::World {
class ISfxPlayer;
}

namespace Karvel::Scripts::UI {

/// A button's answer to a press: a click and a squash.
class ButtonScaleAnimation final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::World::ISfxPlayer& sfxPlayer) { _sfxPlayer = &sfxPlayer; }

private:
    void OnCreate() override;
    void OnClick();

    Host::Ref<Host::Button> _button;
    float _punchScale = -0.1f;
    float _duration = 0.25f;
    Host::Tween _scaleTween;
    Game::World::ISfxPlayer* _sfxPlayer = nullptr;
};

} // namespace Karvel::Scripts::UI
