/*
 * Builds up, steps and tears down one run of the application. Systems queue their steps by phase,
 * and RunFrame winds the clock and then runs the phases in their declared order, repeating the
 * physics phases for each step that is due. Pause and focus changes go to the components of every
 * scene, and only when the state really changes.
 */
#include "host/engine/Engine.h"

#include "host/animation/AnimationTypes.h"
#include "host/audio/AudioTypes.h"
#include "host/base/Fault.h"
#include "host/content/Library.h"
#include "host/engine/Clock.h"
#include "host/kit/KitTypes.h"
#include "host/navigation/NavigationTypes.h"
#include "host/physics/PhysicsTypes.h"
#include "host/render/RenderTypes.h"
#include "host/scene/Dispatcher.h"
#include "host/scene/Scenes.h"
#include "host/tweens/TweenTypes.h"
#include "host/widgets/WidgetTypes.h"

namespace Host {
namespace {

Engine* runningEngine = nullptr;

} // namespace

Engine::Engine(EngineSettings settings) : _settings(std::move(settings)) {
    if (runningEngine) {
        throw FatalError("a second engine cannot run beside the first");
    }
    // Set before the types are registered and cleared last in the destructor, so App() answers
    // throughout setup and teardown.
    runningEngine = this;

    _types.Add<TextAsset>();
    RegisterAnimationTypes(_types);
    RegisterAudioTypes(_types);
    RegisterKitTypes(_types);
    RegisterNavigationTypes(_types);
    RegisterPhysicsTypes(_types);
    RegisterRenderTypes(_types);
    RegisterTweenTypes(_types);
    RegisterWidgetTypes(_types);
}

Engine::~Engine() {
    // Components lean on assets, and both on the systems.
    Scenes::DestroyAll();
    // Goes through PerRun, so it has to come before the per-run state is released, or it would
    // make a new Library.
    PerRun<Library>().ReleaseAssets();
    Detail::ReleasePerRunState();
    runningEngine = nullptr;
}

void Engine::RunFrame(float seconds) {
    Clock& clock = PerRun<Clock>();
    // Read once, so a pause or resume made by a step of this frame takes effect in the next one
    // and the clock and the phases agree.
    const bool isPaused = IsPaused();
    if (clock.frameCount == 0) {
        SetFocus(true);
    }
    clock.Advance(seconds, isPaused);

    RunPhases(Phase::Platform, Phase::Pointer);
    if (isPaused) {
        return;
    }
    RunPhases(Phase::SceneLoads, Phase::Start);
    // At scale 1 a frame of 0.05 s runs these phases three times, and one of 0.01 s may not run
    // them at all; the remainder waits in the clock.
    while (clock.TakeStep()) {
        RunPhases(Phase::PhysicsStep, Phase::Simulation);
    }
    RunPhases(Phase::Update, Phase::Destruction);
}

void Engine::RunInPhase(Phase phase, std::function<void()> step) {
    _steps[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

void Engine::Pause() {
    if (++_pauses == 1) {
        for (const Scene* scene : Scenes::All()) {
            Dispatcher::ApplicationPause(scene->Root(), true);
        }
    }
}

void Engine::Resume() {
    // A Resume without a matching Pause is ignored, which keeps the count from going below zero.
    if (_pauses > 0 && --_pauses == 0) {
        for (const Scene* scene : Scenes::All()) {
            Dispatcher::ApplicationPause(scene->Root(), false);
        }
    }
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        for (const Scene* scene : Scenes::All()) {
            Dispatcher::ApplicationFocus(scene->Root(), hasFocus);
        }
    }
}

void Engine::RunPhases(Phase first, Phase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase) {
        // By index, because a step may bring a new system into being.
        for (std::size_t i = 0; i < _steps[phase].size(); ++i) {
            Guarded(_steps[phase][i]);
        }
    }
}

Engine& App() {
    if (!runningEngine) {
        throw FatalError("no engine is running");
    }
    return *runningEngine;
}

} // namespace Host
