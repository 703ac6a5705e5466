#pragma once

#include <vector>

#include "host/content/Registry.h"
#include "host/scene/Instantiate.h"

namespace Host {

class Scene;

/// Turns a blueprint into living objects: builds them all, reads their fields, injects them and only then creates
/// the active ones.
class ObjectBuilder {
public:
    static Object& Instantiate(const Blueprint& blueprint, const Placement& placement);

    /// Builds into the scene's root, and runs the installers before anything is injected.
    static void Populate(Scene& scene, const Blueprint& blueprint);

    /// Builds the objects and reads their fields, then throws them away.
    static void Check(const Blueprint& blueprint);

private:
    struct NewComponent {
        Component* component;
        const ComponentType* type;
        const Node* fields;
    };

    explicit ObjectBuilder(Object& root);

    void Build(Object& object, const Node& node);
    void AddComponent(Object& object, const Node::Entry& entry);
    void ReadFields();
    void Inject(Container& services);
    void Wake();

    Object& _root;
    std::vector<NewComponent> _components;
};

} // namespace Host
