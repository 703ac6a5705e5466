/*
 * Maps health to a size stage, once on start and again on each health change. The stage goes to
 * the creature, and later moves between stages are felt as a haptic.
 */
#include "creature/body/CreatureSettingsChanger.h"

#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "host/platform/Haptics.h"
#include "services/runtime/IHapticsService.h"

namespace Karvel::Scripts::Game::Player {

void CreatureSettingThreshold::Describe(Host::Fields& fields) {
    fields.Required("creatureSettings", CreatureSettings);
    fields.Required("healthPercentageThreshold", HealthPercentageThreshold);
}

void CreatureSettingsChanger::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("creatureSettingThresholds", _creatureSettingThresholds);
}

void CreatureSettingsChanger::OnCreate() {
    _creature->GetHealth().HealthChanged.Add(this, &CreatureSettingsChanger::ChooseStage);
}

void CreatureSettingsChanger::ChooseStage() {
    const float fraction = _creature->GetHealth().CurrentHealthPercentage();
    auto id = static_cast<int>(_creatureSettingThresholds.size()) - 1;
    // Searches from the largest stage down for a threshold strictly below the health. With
    // thresholds 0, 0.3 and 0.6, a health of 0.61 gives index 2, and exactly 0.6 gives index 1.
    while (id >= 0 && _creatureSettingThresholds[id].HealthPercentageThreshold >= fraction) {
        --id;
    }
    // Health at or below the lowest threshold matches nothing, so the creature keeps its present
    // stage.
    if (id < 0) {
        return;
    }

    const CreatureSettings& stage = *_creatureSettingThresholds[id].CreatureSettings;
    if (&stage != &_creature->CurrentSettings()) {
        _creature->SetCurrentSettings(stage);
        // The first choice is silent, because the previous index is still -1.
        if (_previousSettingsId >= 0 && id != _previousSettingsId) {
            _hapticsService->Haptic(id > _previousSettingsId ? Host::HapticPreset::Success
                                                             : Host::HapticPreset::Failure);
        }
    }
    _previousSettingsId = id;
}

} // namespace Karvel::Scripts::Game::Player
