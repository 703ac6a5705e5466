#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::World {
class ILocationInfoHolder;
}

namespace Karvel::Scripts::Regional {

class TryAttackScreen;

/// Offers the trial of a locked attack as some levels start, and takes the attack back when they end.
class TryAttackCtrl final : public Host::Component {
public:
    /// The kit's facade runs these after it has reported a level's start and end. They reach the newest controller.
    static inline Host::Callback<> Act_GameStart;
    static inline Host::Callback<> Act_GameEnd;

    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, Game::World::ILocationInfoHolder& locationInfoHolder);

private:
    void OnCreate() override;

    void OnGameStart();
    void OnGameEnd();

    Host::Ref<TryAttackScreen> _tryAttackScreen;
    ISaveLoadService* _saveLoadService = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::Regional
