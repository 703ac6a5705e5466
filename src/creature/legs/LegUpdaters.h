#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Lets one leg step at a time, at the size stage's pace, with the footholds turned left and right by turns.
class LegScheduler : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    bool NoLegIsInFront() const;
    void SetNextIndex() { _currentIndex = (_currentIndex + 1) % _legs.size(); }

protected:
    /// Tells whether the leg stepped.
    bool TryLeg(Leg& leg);

    /// Never empty.
    std::vector<Host::Ref<Leg>> _legs;
    std::size_t _currentIndex = 0;

private:
    void OnUpdate() override;

    /// False asks for another go in the next frame, true for one after the stage's delay.
    virtual bool UpdateLegs() = 0;

    Host::Ref<Creature> _creature;
    float _lastUpdateTime = 0;
    int _nextLegDirection = 1;
};

/// Goes round the legs in order.
class LegUpdater final : public LegScheduler {
private:
    bool UpdateLegs() override;
};

/// Always tries the leg that trails farthest behind.
class LegUpdaterPrecise final : public LegScheduler {
private:
    bool UpdateLegs() override;
};

} // namespace Karvel::Scripts::Game::Player
