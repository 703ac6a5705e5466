#pragma once

namespace Host {

/// A frame, in order. Each of the host's systems asks the engine to run it in its own phase.
enum class Phase {
    // These three also run while the game is paused under a page of the kit.
    Platform,
    Kit,
    Pointer,

    SceneLoads,
    Start,

    // Once per 1/60 s of game time.
    PhysicsStep,
    PhysicsTweens,
    Simulation,

    Update,
    Tweens,
    Routines,
    Navigation,
    Animators,

    LateUpdate,
    LateTweens,
    Cameras,
    Particles,
    Destruction,
};

} // namespace Host
