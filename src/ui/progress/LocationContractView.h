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
class ILocationInfoHolder;
}

namespace Karvel::Scripts::NewGame::NewUI::LocationView {

/// The alternative flow's row of a location's levels, which ends in its boss. The current level flashes; on a lose
/// screen the first one does, since that is where the player is sent back to.
class LocationContractView final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::World::ILocationInfoHolder& locationInfoHolder, ISaveLoadService& saveLoadService);

    void UpdateVisualState();

private:
    void OnCreate() override;
    void Flash(Host::Image& image);

    Host::Ref<Host::Image> _bossIcon;
    Host::Ref<Host::Image> _bossOutline;
    std::vector<Host::Ref<Host::Image>> _levelBarsImages;
    Host::Ref<Host::Object> _currentLevelArrow;
    const Host::Sprite* _goldenLevelBarSprite = nullptr;
    const Host::Sprite* _armoryLevelBarSprite = nullptr;
    Host::Color _passedBarColor{0.5f, 0.5f, 0.5f, 1};
    Host::Color _flashingBarColor{1, 0.92156863f, 0.015686275f, 1};
    Host::Ease _flashingEase = Host::Ease::InOutSine;
    bool _isInLoseScreen = false;
    Host::Color _flashingLoseColor{1, 0, 0, 1};
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    const Data::ProgressData* _progressData = nullptr;
    Host::Tween _colorTween;
};

} // namespace Karvel::Scripts::NewGame::NewUI::LocationView
