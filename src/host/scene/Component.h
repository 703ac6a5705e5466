#pragma once

#include <cstdint>
#include <string_view>

#include "host/base/Ref.h"
#include "host/routines/Routine.h"
#include "host/scene/Object.h"

namespace Host {

class Collider;
class Fields;
struct Contact;

/// A piece of behaviour on an object. A derived class lists its authored fields in Describe, takes its services in a
/// public `Construct` method, and overrides the callbacks it needs; docs/architecture.md gives their order.
class Component : public Owner {
public:
    virtual void Describe(Fields& /*fields*/) {}

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }

    /// The class's name as content writes it.
    std::string_view TypeName() const { return _type->name; }
    /// What content writes after the name and a `#` to tell twins apart.
    std::string_view Tag() const { return _tag; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

protected:
    /// The routine ends when the object is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

private:
    friend class Dispatcher;
    friend class Object;
    friend class ObjectBuilder;
    friend class RunningRoutine;

    /// The fields of every new component have been read. It runs on inactive objects too, before any Construct.
    virtual void OnLoaded() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Left as they are, these three take the component off their list at the first call.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::string_view _tag;
    std::uint32_t _routineEpoch = 0;
    std::uint8_t _unusedTicks = 0;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isAwaitingStart = false;
    bool _isStarted = false;
};

} // namespace Host
