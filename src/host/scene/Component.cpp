/*
 * Passes a changed enabled flag to the dispatcher, starts routines on active objects, and lets
 * tick callbacks that no subclass overrides report themselves as unused.
 */
#include "host/scene/Component.h"

#include "host/engine/PerRun.h"
#include "host/routines/RunningRoutine.h"
#include "host/scene/Dispatcher.h"

namespace Host {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Until creation the flag is only stored; the dispatcher reads it right after OnCreate.
    if (_isCreated) {
        PerRun<Dispatcher>().Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return _object->ActiveInHierarchy() ? RunningRoutine::Start(*this, this, std::move(routine)) : RoutineHandle();
}

void Component::OnPhysicsStep() {
    Dispatcher::MarkUnused(*this, Dispatcher::Tick::PhysicsStep);
}

void Component::OnUpdate() {
    Dispatcher::MarkUnused(*this, Dispatcher::Tick::Update);
}

void Component::OnLateUpdate() {
    Dispatcher::MarkUnused(*this, Dispatcher::Tick::LateUpdate);
}

} // namespace Host
