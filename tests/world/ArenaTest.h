#pragma once

#include <fmt/format.h>

#include "core/behaviours/NavMeshBehaviours.h"
#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "support/GameTest.h"
#include "world/levels/BuildingBlock.h"

namespace Karvel::Scripts::Game::World {

/// The real game in play, with the level swapped for an open floor on which a test places its own markers.
/// The creature stands at the origin and, unless a test arms it, attacks nobody.
class ArenaTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start({.level = 2});
        Steer({0, 1});
        WaitFor(Karvel::FlowState::Gameplay);
        RunFrames(1); // Nothing is seen before the player has steered in play.
        Lift();
        for (BuildingBlock* block : Host::Scenes::Active().Root().FindAllInChildren<BuildingBlock>()) {
            block->GetObject().Destroy();
        }
        RunFrames(1);
        creature = &Service<Player::Creature>();
        SetArmed(false);
        Teleport(0, 0);
        AddScenery("{layer: Ground, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}}");
    }

    static void AddScenery(const std::string& yaml) {
        Spawn(yaml);
        Service<INavMeshBuilder>().Build();
    }

    /// Places a marker, and gives the T that it holds or spawns.
    template <class T>
    T& Place(std::string_view marker, float x, float z, std::string_view more = "") {
        Host::Object& root =
            Spawn(fmt::format("{{include: Markers/{}, position: [{}, 0, {}], {}}}", marker, x, z, more));
        RunFrames(2);
        return *Host::Ref(root.FindInChildren<T>());
    }

    void Teleport(float x, float z) const {
        creature->GetTransform().SetPosition({x, creature->GetTransform().Position().y, z});
    }

    void SetArmed(bool isArmed) const { creature->GetCreatureAttackBehaviour().SetEnabled(isArmed); }
    float CreatureHealth() const { return creature->GetHealth().CurrentHealth(); }

    [[nodiscard]] bool RunUntilCreatureIsHurt() {
        return RunUntil([this, before = CreatureHealth()] { return CreatureHealth() < before; }, 5);
    }

    int ShotsDuring(float seconds) {
        TakeJournal();
        RunFor(seconds);
        return static_cast<int>(
            std::ranges::count_if(TakeJournal(), [](const auto& line) { return line.starts_with("sound GunShot"); }));
    }

    Player::Creature* creature = nullptr;
};

} // namespace Karvel::Scripts::Game::World
