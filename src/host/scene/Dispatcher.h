#pragma once

#include <array>
#include <vector>

#include "host/scene/Component.h"

namespace Host {

/// Makes every call of a component's callbacks, and so keeps the rules of the life cycle in one place.
/// Only the host uses it, as PerRun<Dispatcher>().
class Dispatcher {
public:
    enum class Tick { PhysicsStep, Update, LateUpdate };

    Dispatcher();

    /// Brings an object and its children in line with their active flags: creates, enables and disables.
    void RefreshActivity(Object& object);
    /// The same for one component.
    void Refresh(Component& component);

    void DestroyLater(Object& object);
    void DestroyNow(Object& object);

    // These reach every created component of the object, disabled ones too, for as long as the object stays active.
    static void TriggerEnter(Object& object, Collider& other);
    static void TriggerExit(Object& object, Collider& other);
    static void ContactEnter(Object& object, const Contact& contact);
    static void ContactStay(Object& object, const Contact& contact);

    // These reach every created component on an active object at or below the root.
    static void ApplicationPause(Object& root, bool isPaused);
    static void ApplicationFocus(Object& root, bool hasFocus);

    static void MarkUnused(Component& component, Tick tick);

private:
    static constexpr std::size_t TickCount = 3;

    template <class Call>
    static void Notify(Object& object, const Call& call);
    template <class Call>
    static void Broadcast(Object& root, const Call& call);

    void CollectChanged(Object& object);
    void StartPending();
    void RunTick(Tick tick, void (Component::*callback)());
    void DestroyPending();

    std::vector<Ref<Component>> _changed;
    std::vector<Ref<Component>> _awaitingStart;
    std::array<std::vector<Ref<Component>>, TickCount> _ticking;
    std::vector<Ref<Object>> _doomed;
};

} // namespace Host
