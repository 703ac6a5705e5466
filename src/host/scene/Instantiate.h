#pragma once

#include <optional>
#include <type_traits>

#include "host/content/Template.h"
#include "host/scene/Component.h"

namespace Host {

class Container;

/// Where a copy of a template goes. What is left out stays as authored, relative to the parent.
struct Placement {
    std::optional<Vec3> position{};
    std::optional<Quat> rotation{};
    /// The active scene's root when null.
    Object* parent = nullptr;
    /// False leaves the copy inactive: it is injected, and created when it is first activated.
    bool active = true;
    /// The active scene's services when null.
    Container* services = nullptr;
};

Object& InstantiateBlueprint(const Blueprint* blueprint, const Placement& placement);
[[noreturn]] void FailMissingRootComponent(const Blueprint& blueprint, const TypeInfo& type);

/// Builds, injects and creates a copy before it returns. Gives the copy's root, or the root's component T.
template <class T>
T& Instantiate(const Template<T>& original, const Placement& placement = {}) {
    Object& root = InstantiateBlueprint(original.GetBlueprint(), placement);
    if constexpr (std::is_same_v<T, Object>) {
        return root;
    } else {
        T* component = root.Find<T>();
        if (!component) {
            FailMissingRootComponent(*original.GetBlueprint(), TypeOf<T>());
        }
        return *component;
    }
}

} // namespace Host
