#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// A timed power-up. Its remaining time lives on the asset, so it carries over into the next level.
class BoostBase : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    bool IsActivated() const { return _timeLeft > 0; }
    float TimeLeft() const { return _timeLeft; }
    float Duration() const { return _duration; }

    /// Hands over a new level's creature, and applies a running boost to it.
    void Initialize(Creature& creature);
    /// Forgets the remaining time without removing the effect or telling anybody.
    void DeInitialize() { _timeLeft = 0; }
    /// Starts, or starts again, at the full duration.
    void Activate();
    void Deactivate();
    void Tick(float deltaTime);

    Host::Event<> Activated;
    Host::Event<> Deactivated;

private:
    virtual void ActivateBoost(Creature& creature) = 0;
    virtual void DeactivateBoost(Creature& creature) = 0;

    void Apply();

    float _duration = 60;

    Host::Ref<Creature> _creature;
    float _timeLeft = 0;
};

} // namespace Karvel::Scripts::Game::Player
