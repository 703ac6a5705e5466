#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// Grows and shrinks the body to a new size stage, and takes legs into and out of use.
class CreatureSizeUpdater final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;

    void UpdateSize();
    void OnSettingsChanged(const CreatureSettings& stage, bool sizedUp);
    void AnimateSize(bool sizedUp);
    void UpdateLegs();

    Host::Ref<Creature> _creature;
    Host::Ref<Host::ParticleSystem> _scaleUpVfx;
    Host::Curve _scaleEaseCurve;
    Host::Curve _moveYEaseCurve;
    Host::Ref<WalkingFloorAdjuster> _walkingFloorAdjuster;

    Host::Tween _sphereScaleTween;
    Host::Tween _heightMoveTween;
    Host::Tween _walkHeightMoveTween;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::Game::Player
