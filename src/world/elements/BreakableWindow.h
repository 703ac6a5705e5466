#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::World {

class ILocationInfoHolder;
class ISfxPlayer;

/// A pane that gives way to its shattered version when something enters it. On a bonus level only the creature counts.
class BreakableWindow final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IHapticsService& hapticsService, ILocationInfoHolder& locationInfoHolder, ISfxPlayer& sfxPlayer);

    void Explode();

    Host::Event<> Exploded;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Host::Collider& other) override;

    Host::Routine ArmSoon();

    Host::Ref<Host::Object> _fragmentedWindow;
    /// This window breaks along with that one.
    Host::Ref<BreakableWindow> _closeWindow;
    bool _active = false;
    bool _didExplode = false;
    IHapticsService* _hapticsService = nullptr;
    ILocationInfoHolder* _locationInfoHolder = nullptr;
    ISfxPlayer* _sfxPlayer = nullptr;
};

} // namespace Karvel::Scripts::Game::World
