#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::UI::Displays {

/// The word that pops up when the creature has grown or shrunk.
class SizeChangeEffect final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::Player::Creature& creature) { _creature = &creature; }

private:
    void OnCreate() override;
    void OnStart() override;
    void PopUp();

    Host::Ref<Host::Text> _sizeChangeText;
    Game::Player::Creature* _creature = nullptr;
    Host::Tween _scaleTween;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::UI::Displays
