/*
 * The floor takes its height from the creature's current settings, at once on creation and through
 * a delayed tween after each change of settings.
 */
#include "world/elements/Floor.h"

#include "creature/body/Creature.h"
#include "creature/body/CreatureSettings.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float MoveDelay = 0.25f;
constexpr float MoveDuration = 0.5f;

} // namespace

void Floor::OnCreate() {
    GetTransform().SetPosition(Host::WithY(GetTransform().Position(), WalkingHeight()));
    _creature->SettingsChanged.Add(this, &Floor::OnSettingsChanged);
}

void Floor::OnSettingsChanged() {
    _delayTween.Replace(Host::Tweens::After(this, MoveDelay, [this] {
        // The height is read when the delay ends, so the move aims at the settings in force by
        // then.
        _heightMoveTween.Replace(Host::Tweens::MoveY(this, GetTransform(), WalkingHeight(), MoveDuration));
    }));
}

float Floor::WalkingHeight() const {
    return _creature->CurrentSettings().LegsStartHeight();
}

} // namespace Karvel::Scripts::Game::World
