/*
 * Declares the boss bar, which needs two calls in order: Construct supplies the level's
 * information, then Initialize supplies the boss and makes the bar visible.
 */
#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Image;
}

namespace Karvel::Scripts::Game::World {
class BossEnemy;
class ILocationInfoHolder;
} // namespace Karvel::Scripts::Game::World

namespace Karvel::Scripts::NewGame::NewUI {

/// The boss's life bar, which takes the place of the distance bar.
class BossLifeUI final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::World::ILocationInfoHolder& locationInfoHolder) { _locationInfoHolder = &locationInfoHolder; }

    // Reads the location holder unchecked, so Construct must come first.
    void Initialize(Game::World::BossEnemy& bossEnemy);

private:
    void OnBossAttacked();
    // Dereferences the boss, so it is valid only after Initialize has set it.
    float LivesLeftFraction() const;

    Host::Ref<Host::Object> _progressSlider;
    Host::Ref<Host::Image> _bossIcon;
    Host::Ref<Host::Image> _fillImage;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    Host::Ref<Game::World::BossEnemy> _bossEnemy;
    Host::Tween _fillTween;
};

} // namespace Karvel::Scripts::NewGame::NewUI
