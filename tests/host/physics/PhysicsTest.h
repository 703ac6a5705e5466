/*
 * Gives physics tests a component that logs the trigger and contact callbacks of its object, and a
 * fixture that spawns named objects from YAML. Physics calls the private overrides, which pass
 * through Hear, so a test either reads the log afterwards or sets a reaction that runs inside the
 * callback. The name given on placing is the one that the log shows.
 */
#pragma once

#include <fmt/format.h>

#include "host/physics/CharacterController.h"
#include "host/physics/Contact.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "support/HostTest.h"

namespace Testing {

/// Writes down what physics tells its object: "+Name" and "-Name" for triggers, "!Name" for a new contact.
class Witness final : public Host::Component {
public:
    // Hands over the log and leaves an empty one, so the next call returns only what came in
    // between.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void(Host::Collider&)> react;
    Host::Vec3 normal;
    Host::Vec3 relativeVelocity;
    int stays = 0;

private:
    void OnTriggerEnter(Host::Collider& other) override { Hear("+", other); }
    void OnTriggerExit(Host::Collider& other) override { Hear("-", other); }
    void OnContactStay(const Host::Contact& /*contact*/) override { ++stays; }
    void OnContactEnter(const Host::Contact& contact) override {
        // Stored before Hear, so that a reaction can already read the values of this contact.
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
        Hear("!", contact.other);
    }

    void Hear(const std::string& what, Host::Collider& other) {
        // Logged first, so the entry stands whatever the reaction switches off.
        heard.push_back(what + other.GetObject().Name());
        if (react) {
            react(other);
        }
    }
};

class PhysicsTest : public HostTest {
protected:
    static Host::Object& Place(const std::string& name, const std::string& yaml) {
        Host::Object& object = Spawn(yaml);
        object.SetName(name);
        return object;
    }

    /// Its top is at height 0.
    static Host::Object& Floor() {
        return Place("Floor", "{layer: Ground, position: [0, -0.1, 0], BoxCollider: {size: [400, 0.2, 400]}}");
    }

    static Host::Object& Wall(const Host::Vec3& at, const Host::Vec3& size) {
        // Doubled braces are how fmt writes a literal brace; the single pairs take the six
        // numbers.
        return Place("Wall", fmt::format("{{layer: Wall, position: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}]}}}}",
                                         at.x, at.y, at.z, size.x, size.y, size.z));
    }

    static Host::Vec3 At(const Host::Object& object) { return object.GetTransform().Position(); }
    static Host::Vec3 At(const Host::Component& component) { return component.GetTransform().Position(); }
};

} // namespace Testing
