#pragma once

#include "core/pool/IPool.h"
#include "host/Host.h"
#include "services/ServicesFwd.h"
#include "world/pickups/ICollectible.h"

namespace Host {
class ParticleSystem;
}

namespace Karvel::Scripts::Data {
struct PlayerData;
}

namespace Karvel::Scripts::Game::World {

class CollectAnimation;
class ISfxPlayer;

/// A pickup: it arms itself shortly after it appears, flies to whoever touches it, and only then pays out.
class Collectible : public Host::Component, public ICollectible, public IPoolable {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IHapticsService& hapticsService, ISfxPlayer& sfxPlayer, ISaveLoadService& saveLoadService,
                   IPool& pool);

    void Collect(Host::Transform& collectorTransform) override;

    /// Whether a collector would pick it up now.
    bool IsArmed() const;

protected:
    void SetArmed(bool isArmed);

private:
    void OnEnable() override;

    virtual void ProcessCollection(Data::PlayerData& playerData) = 0;

    Host::Routine ArmSoon();
    void OnArrived();

    Host::Ref<CollectAnimation> _collectAnimation;
    Host::Ref<Host::Collider> _trigger;
    Host::Ref<Host::ParticleSystem> _collectAnimationVfx;
    IHapticsService* _hapticsService = nullptr;
    ISfxPlayer* _sfxPlayer = nullptr;
    IPool* _pool = nullptr;
    Data::PlayerData* _playerData = nullptr;
};

} // namespace Karvel::Scripts::Game::World
