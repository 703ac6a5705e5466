#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class RectTransform;
}

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::Player {
class BoostsManager;
}

namespace Karvel::Scripts::Game::World {
class ILocationInfoHolder;
}

namespace Karvel::Scripts::UI::BoostsUI {

class BoostButton;

/// Slides in with one boost on offer, never the same twice running, and leaves a while after play has started.
class MainBoostDisplay final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::Player::BoostsManager& boostsManager, IABTestingService& abTestingService,
                   ISaveLoadService& saveLoadService, IGameMediator& gameMediator,
                   IAdvertisingService& advertisingService, Game::World::ILocationInfoHolder& locationInfoHolder);

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;

    bool HasOffer() const;
    Host::Routine ChooseBoost();
    void OnGameStarted();

    std::vector<Host::Ref<BoostButton>> _boostButtons;
    bool _shouldDelayAppearance = false;
    Host::Vec2 _minMaxDelay{0.5f, 5};
    bool _shouldSaveChosenIndex = true;
    float _delayToDisappear = 7;
    Host::Ref<Host::RectTransform> _rectTransform;
    Host::Ref<Host::RectTransform> _startPositionRT;
    Game::Player::BoostsManager* _boostsManager = nullptr;
    Data::ProgressData* _progressData = nullptr;
    IGameMediator* _gameMediator = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    /// The buttons that may be offered this time: all but the one offered last.
    std::vector<Host::Ref<BoostButton>> _choosableButtons;
    /// The leave that waits for its time after play has started.
    Host::Tween _delayTween;
    Host::Tween _moveTween;
};

} // namespace Karvel::Scripts::UI::BoostsUI
