/*
 * Fits the body to the current size stage: at once on start, and with tweens when the stage
 * changes later. A change first waits out a short delay, then the sphere, the body height and the
 * root height are animated and the legs are switched. Each tween has its own slot, so a new change
 * replaces the matching one that is still running.
 */
#include "creature/body/CreatureSizeUpdater.h"

#include "creature/body/BodyHeightAdjuster.h"
#include "creature/body/Creature.h"
#include "creature/body/WalkingFloorAdjuster.h"
#include "creature/legs/Leg.h"
#include "host/render/ParticleSystem.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::Player {

namespace {
/// Changes that follow each other within this time are shown as one.
constexpr float SettleDelay = 0.25f;
constexpr float ResizeDuration = 0.5f;
constexpr float HeaveDuration = 0.75f;
constexpr float HeaveOnGrowth = 0.5f;
constexpr float HeaveOnShrink = -0.25f;
} // namespace

void CreatureSizeUpdater::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("scaleUpVfx", _scaleUpVfx);
    fields.Optional("scaleEaseCurve", _scaleEaseCurve);
    fields.Optional("moveYEaseCurve", _moveYEaseCurve);
    fields.Required("walkingFloorAdjuster", _walkingFloorAdjuster);
}

// The first size is applied before subscribing, so it appears without animation or effect. A stage
// must already be set by now.
void CreatureSizeUpdater::OnStart() {
    UpdateSize();
    _creature->SettingsChanged.Add(this, &CreatureSizeUpdater::OnSettingsChanged);
}

void CreatureSizeUpdater::UpdateSize() {
    const CreatureSettings& stage = _creature->CurrentSettings();
    _creature->SphereModelTransform().SetLocalScale(stage.SphereSize());
    _creature->EndPointsParentTransform().SetLocalScale(stage.EndPointsParentSize());
    Host::Transform& root = _creature->GetTransform();
    root.SetPosition(Host::WithY(root.Position(), stage.LegsStartHeight()));

    for (int index = 0; const auto& leg : _creature->Legs()) {
        // The index is compared before it is raised: with a count of 5, the sixth leg, at index 5,
        // is the first to be put out of use.
        if (index++ >= stage.LegsCount()) {
            leg->SetInUse(false);
        }
    }
}

void CreatureSizeUpdater::OnSettingsChanged(const CreatureSettings& /*stage*/, bool sizedUp) {
    // Each change restarts the wait, and the last one decides the direction. Growth at 0 seconds
    // and shrinking at 0.1 give one shrink animation at 0.35. The stage itself is read when the
    // delay ends, so it is the newest.
    _delayTween.Replace(Host::Tweens::After(this, SettleDelay, [this, sizedUp] {
        AnimateSize(sizedUp);
        UpdateLegs();
    }));
}

void CreatureSizeUpdater::AnimateSize(bool sizedUp) {
    if (sizedUp) {
        _scaleUpVfx->Play();
    }
    const CreatureSettings& stage = _creature->CurrentSettings();
    _sphereScaleTween.Replace(
        Host::Tweens::Scale(this, _creature->SphereModelTransform(), stage.SphereSize(), ResizeDuration)
            .SetEase(_scaleEaseCurve));

    Host::Transform& body = _creature->GetBodyHeightAdjuster().GetTransform();
    // Relative to where the body is now: from a height of 1 it heads for 1.5 on growth and 0.75 on
    // shrinking.
    const float bodyHeight = body.Position().y + (sizedUp ? HeaveOnGrowth : HeaveOnShrink);
    _heightMoveTween.Replace(Host::Tweens::MoveY(this, body, bodyHeight, HeaveDuration).SetEase(_moveYEaseCurve));

    // Counted from the floor the creature is walking on: a floor at 2 and a start height of 0.15
    // give 2.15.
    const float rootHeight = _walkingFloorAdjuster->CurrentFloorYPosition() + stage.LegsStartHeight();
    _walkHeightMoveTween.Replace(Host::Tweens::MoveY(this, _creature->GetTransform(), rootHeight, ResizeDuration));
}

void CreatureSizeUpdater::UpdateLegs() {
    for (int index = 0; const auto& leg : _creature->Legs()) {
        if (index++ >= _creature->CurrentSettings().LegsCount()) {
            leg->DisableLeg();
        } else if (!leg->GetObject().ActiveInHierarchy()) {
            // Reached only by legs that are not yet active, so those already out are not started
            // again.
            leg->EnableLeg();
        }
    }
}

} // namespace Karvel::Scripts::Game::Player
