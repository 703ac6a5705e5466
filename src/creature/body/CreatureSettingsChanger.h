#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// A size stage, and the health fraction above which the creature has it.
struct CreatureSettingThreshold {
    void Describe(Host::Fields& fields);

    const Player::CreatureSettings* CreatureSettings = nullptr;
    float HealthPercentageThreshold = 0;
};

/// Picks the size stage by the creature's health.
class CreatureSettingsChanger final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IHapticsService& hapticsService) { _hapticsService = &hapticsService; }

private:
    void OnCreate() override;
    void OnStart() override { ChooseStage(); }

    void ChooseStage();

    Host::Ref<Creature> _creature;
    /// From the smallest stage to the largest.
    std::vector<CreatureSettingThreshold> _creatureSettingThresholds;

    IHapticsService* _hapticsService = nullptr;
    int _previousSettingsId = -1;
};

} // namespace Karvel::Scripts::Game::Player
