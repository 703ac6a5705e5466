/*
 * Declares a view that turns the player's place in a location into icons, passed bars and an
 * arrow. Construct supplies the services that OnStart's routine reads, and the routine updates the
 * pictures before it places the arrow.
 */
#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Image;
class Sprite;
} // namespace Host

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::World {
class ILevelBlocksFactory;
class ILocationInfoHolder;
} // namespace Karvel::Scripts::Game::World

namespace Karvel::Scripts::UI {

/// The main menu's row of bars from this location to the next, with an arrow over the current level.
class LevelRotationView final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::World::ILocationInfoHolder& locationInfoHolder, ISaveLoadService& saveLoadService,
                   Game::World::ILevelBlocksFactory& levelBlocksFactory);

private:
    void OnStart() override;
    void OnDisable() override;

    Host::Routine ShowLocation();
    void UpdateVisualState();
    void PlaceArrow();
    // Counts from 0 and stays within the row, so its result can index the bars directly.
    int CurrentBarIndex() const;

    Host::Ref<Host::Image> _currentLocationIcon;
    Host::Ref<Host::Image> _nextLocationIcon;
    // In level order, and never empty once Describe has accepted it.
    std::vector<Host::Ref<Host::Image>> _levelBarsImages;
    Host::Ref<Host::Transform> _currentLevelArrow;
    const Host::Sprite* _passedLevelBarSprite = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    const Data::ProgressData* _progressData = nullptr;
    Game::World::ILevelBlocksFactory* _levelBlocksFactory = nullptr;
    // Held so that OnDisable can stop the endless bob.
    Host::Tween _arrowTween;
};

} // namespace Karvel::Scripts::UI
