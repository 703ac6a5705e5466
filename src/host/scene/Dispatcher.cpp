/*
 * Turns changes of the active and enabled flags into life-cycle callbacks, and passes on ticks,
 * contacts and application events. RefreshActivity gathers the components of objects whose state
 * changed, then Refresh creates, enables or disables them one at a time. A live component that has
 * not started waits until StartPending calls OnStart and enters it in the three tick lists. The
 * lists hold Refs, tested before use because a callback may destroy what they point to.
 */
#include "host/scene/Dispatcher.h"

#include <fmt/format.h>

#include "host/base/Fault.h"
#include "host/engine/Engine.h"

namespace Host {
namespace {

/// As Guarded, but the report says whose callback it was.
template <class Call>
void Invoke(Component& component, const Call& call) {
    // Only a Fault stops here; the caller then goes on to the next component.
    try {
        std::invoke(call, component);
    } catch (const Fault& fault) {
        ReportFault(fmt::format("{} on {}: {}", component.TypeName(), component.GetObject().Path(), fault.what()));
    }
}

std::uint8_t Bit(Dispatcher::Tick tick) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(tick));
}

} // namespace

Dispatcher::Dispatcher() {
    App().RunInPhase(Phase::Start, [this] { StartPending(); });
    App().RunInPhase(Phase::PhysicsStep, [this] { RunTick(Tick::PhysicsStep, &Component::OnPhysicsStep); });
    App().RunInPhase(Phase::Update, [this] { RunTick(Tick::Update, &Component::OnUpdate); });
    App().RunInPhase(Phase::LateUpdate, [this] { RunTick(Tick::LateUpdate, &Component::OnLateUpdate); });
    App().RunInPhase(Phase::Destruction, [this] { DestroyPending(); });
}

void Dispatcher::RefreshActivity(Object& object) {
    // All flags change before any callback runs. A callback may come back here, and then works above us on the stack.
    const std::size_t first = _changed.size();
    CollectChanged(object);
    const std::size_t end = _changed.size();
    // With first 0 and end 3, a nested call fills entries from 3 and trims back to 3, leaving this
    // range whole. Indices are used because its growth may reallocate the vector.
    for (std::size_t i = first; i < end; ++i) {
        if (Component* component = _changed[i].Get()) {
            Refresh(*component);
        }
    }
    _changed.resize(first);
}

void Dispatcher::CollectChanged(Object& object) {
    const bool active =
        object._activeSelf && !object._isDormant && (!object._parent || object._parent->_activeInHierarchy);
    if (active == object._activeInHierarchy) {
        return;
    }
    object._activeInHierarchy = active;
    for (const auto& component : object._components) {
        if (!active) {
            component->StopAllRoutines();
        }
        _changed.emplace_back(component.get());
    }
    for (Object* child : object._children) {
        CollectChanged(*child);
    }
}

void Dispatcher::Refresh(Component& component) {
    const Object& object = component.GetObject();
    // The flag is set before the call, so an OnCreate that leads back here is not run twice.
    // Disabled components are created too.
    if (object._activeInHierarchy && !std::exchange(component._isCreated, true)) {
        Invoke(component, &Component::OnCreate);
    }
    // Worked out after OnCreate, which may have switched the component or its object off.
    const bool live = object._activeInHierarchy && component._enabled;
    if (std::exchange(component._isLive, live) == live) {
        return;
    }
    // Switching off and on again before the start does not queue the component twice.
    if (live && !component._isStarted && !std::exchange(component._isAwaitingStart, true)) {
        _awaitingStart.emplace_back(&component);
    }
    Invoke(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Dispatcher::StartPending() {
    // The size is read anew each turn, so what an OnStart enables is started in this same pass.
    for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i].Get();
        if (!component) {
            continue;
        }
        component->_isAwaitingStart = false;
        // One that is off by now stays unstarted, and its next enable queues it again.
        if (component->_isLive) {
            component->_isStarted = true;
            for (auto& ticking : _ticking) {
                ticking.emplace_back(component);
            }
            Invoke(*component, &Component::OnStart);
        }
    }
    _awaitingStart.clear();
}

void Dispatcher::RunTick(Tick tick, void (Component::*callback)()) {
    StartPending();
    auto& ticking = _ticking[static_cast<std::size_t>(tick)];
    const auto isDone = [bit = Bit(tick)](const Ref<Component>& component) {
        return !component || (component->_unusedTicks & bit) != 0;
    };
    bool anyIsDone = false;
    for (const Ref<Component>& component : ticking) {
        if (component && component->_isLive) {
            Invoke(*component, callback);
        }
        // Tested after the call, which may have destroyed the component or marked this tick
        // unused. Erasing waits until the loop is over, as it would upset the iteration.
        anyIsDone |= isDone(component);
    }
    if (anyIsDone) {
        std::erase_if(ticking, isDone);
    }
}

// An override that calls its base version ends up here too, and is then dropped from that tick's
// list.
void Dispatcher::MarkUnused(Component& component, Tick tick) {
    component._unusedTicks |= Bit(tick);
}

void Dispatcher::DestroyLater(Object& object) {
    _doomed.emplace_back(&object);
}

void Dispatcher::DestroyPending() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // Empty if the object was queued twice or went with its parent.
        if (Object* object = _doomed[i].Get()) {
            DestroyNow(*object);
        }
    }
    _doomed.clear();
}

void Dispatcher::DestroyNow(Object& object) {
    // Nothing is freed until every component has been told, so their last callbacks still find each other.
    object._isDormant = true;
    RefreshActivity(object);
    for (Component* component : object.FindAllInChildren<Component>()) {
        // The list was made before the first callback. An object that a callback has since moved
        // out of the tree survives, and is not told.
        if (component->_isCreated && component->GetObject().IsInside(object)) {
            Invoke(*component, &Component::OnDestroy);
        }
    }
    delete &object;
}

template <class Call>
void Dispatcher::Notify(Object& object, const Call& call) {
    for (std::size_t i = 0; i < object._components.size() && object._activeInHierarchy; ++i) {
        if (Component& component = *object._components[i]; component._isCreated) {
            Invoke(component, call);
        }
    }
}

template <class Call>
void Dispatcher::Broadcast(Object& root, const Call& call) {
    // The list is fixed before the first call, but activity is tested just before each one.
    for (Component* component : root.FindAllInChildren<Component>()) {
        if (component->_isCreated && component->GetObject()._activeInHierarchy) {
            Invoke(*component, call);
        }
    }
}

void Dispatcher::TriggerEnter(Object& object, Collider& other) {
    Notify(object, [&other](Component& component) { component.OnTriggerEnter(other); });
}

void Dispatcher::TriggerExit(Object& object, Collider& other) {
    Notify(object, [&other](Component& component) { component.OnTriggerExit(other); });
}

void Dispatcher::ContactEnter(Object& object, const Contact& contact) {
    Notify(object, [&contact](Component& component) { component.OnContactEnter(contact); });
}

void Dispatcher::ContactStay(Object& object, const Contact& contact) {
    Notify(object, [&contact](Component& component) { component.OnContactStay(contact); });
}

void Dispatcher::ApplicationPause(Object& root, bool isPaused) {
    Broadcast(root, [isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void Dispatcher::ApplicationFocus(Object& root, bool hasFocus) {
    Broadcast(root, [hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

} // namespace Host
