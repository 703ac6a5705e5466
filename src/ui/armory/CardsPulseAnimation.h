#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {

/// Punches the cards that are still on offer one after another, round after round, until none is left.
class CardsPulseAnimation final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Pulse()); }

    Host::Routine Pulse();

    std::vector<Host::Ref<Host::Transform>> _pulseTransforms;
    float _initialDelay = 3;
    float _delayBetweenCycles = 1;
    float _delayBetweenItems = 0.3f;
    Host::Tween _pulseTween;
};

} // namespace Karvel::Scripts::NewGame::ArmorySystem
