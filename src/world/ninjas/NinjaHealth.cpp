/*
 * Keeps a ninja's health between zero and its initial value, and tells listeners of changes and of
 * death.
 */
#include "world/ninjas/NinjaHealth.h"

#include "host/platform/Haptics.h"
#include "services/runtime/IHapticsService.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// Less health or damage than this counts as none.
constexpr float Trifle = 0.001f;

} // namespace

void NinjaHealth::Describe(Host::Fields& fields) {
    fields.Optional("initialHealth", _initialHealth);
}

bool NinjaHealth::IsDepleted() const {
    return _currentHealth <= Trifle;
}

void NinjaHealth::TakeDamage(float damage) {
    // A ninja already depleted takes no more hits, so Dying is not raised here a second time.
    if (!_shouldTakeDamage || damage < Trifle || IsDepleted()) {
        return;
    }
    Change(-damage);
    _hapticsService->Haptic(Host::HapticPreset::SoftImpact);
    if (IsDepleted()) {
        // Set before the event, so that listeners already find the ninja dead.
        _isDead = true;
        Dying.Raise(*this);
    }
}

void NinjaHealth::AddHp(float hpAmount) {
    // Healing neither revives a depleted ninja nor reports a change at full health.
    if (!IsDepleted() && _currentHealth < _initialHealth - Trifle) {
        Change(hpAmount);
    }
}

void NinjaHealth::Kill() {
    _isDead = true;
    _currentHealth = 0;
}

void NinjaHealth::Change(float amount) {
    _currentHealth = Host::Clamp(_currentHealth + amount, 0.0f, _initialHealth);
    HealthChanged.Raise(_currentHealth, CurrentHealthPercentage(), amount);
}

} // namespace Karvel::Scripts::Game::World
