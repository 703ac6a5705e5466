#pragma once

#include "host/physics/world/Reporters.h"

namespace Host {

class Simulation;

/// Shapes that are nearer than this may be resting on each other.
inline constexpr float TouchDistance = 0.05f;

/// The run's physics, as PerRun<PhysicsWorld>(). Changes to colliders and bodies are only noted as they happen, and
/// caught up with before a question is answered or a step is taken.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// As last brought up to date.
    ColliderIndex& Index() { return _index; }
    /// As things stand now.
    const ColliderIndex& CurrentIndex() {
        _index.Refresh();
        return _index;
    }

    Simulation& GetSimulation() { return *_simulation; }
    ContactReporter& Contacts() { return _contacts; }

    std::uint32_t NextColliderId() { return ++_lastColliderId; }
    std::uint64_t StepCount() const { return _stepCount; }

    /// The layers on which bodies have been simulated so far, and those that they meet. Colliders of other layers are
    /// kept out of the simulation.
    LayerMask BodyLayers() const { return _bodyLayers; }
    LayerMask ObstacleLayers() const { return _obstacleLayers; }

    void NoteChanged(BodyProxy& body) { _changedBodies.push_back(&body); }
    void Forget(BodyProxy& body) { std::erase(_changedBodies, &body); }
    void AddSimulated(BodyProxy& body, LayerMask layers, LayerMask meets);
    void RemoveSimulated(BodyProxy& body) { std::erase(_bodies, &body); }

    /// Brings the simulation in line with every change to colliders and bodies.
    void Synchronize();

    /// True while the bodies' own motion is being written to their transforms.
    bool IsWritingPoses() const { return _isWritingPoses; }

private:
    void Step();

    std::unique_ptr<Simulation> _simulation;
    ColliderIndex _index;
    TriggerReporter _triggers;
    ContactReporter _contacts;
    /// Parents come before their descendants, whose transforms they move.
    std::vector<BodyProxy*> _bodies;
    std::vector<BodyProxy*> _changedBodies;
    LayerMask _bodyLayers;
    LayerMask _obstacleLayers;
    std::uint64_t _stepCount = 0;
    std::uint32_t _lastColliderId = 0;
    bool _isWritingPoses = false;
};

} // namespace Host
