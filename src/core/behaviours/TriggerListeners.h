#pragma once

#include "core/CoreFwd.h"
#include "host/Host.h"

// Both let a component hear a trigger that sits on another object.
namespace GameCore::Scripts::Utilities::PhysicsListeners {

class TriggerEnterListener final : public Host::Component {
public:
    Host::Event<Host::Collider&> TriggerEnter;

private:
    void OnTriggerEnter(Host::Collider& other) override { TriggerEnter.Raise(other); }
};

class TriggerExitListener final : public Host::Component {
public:
    Host::Event<Host::Collider&> TriggerExit;

private:
    void OnTriggerExit(Host::Collider& other) override { TriggerExit.Raise(other); }
};

} // namespace GameCore::Scripts::Utilities::PhysicsListeners
