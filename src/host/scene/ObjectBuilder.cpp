/*
 * Builds a tree of objects from a blueprint in stages, each finished for the whole tree before the
 * next: Build makes objects and components, ReadFields fills them and calls OnLoaded, Inject hands
 * them services, and Wake has the dispatcher create and enable them. The root stays dormant from
 * the constructor until Wake, so no OnCreate meets a half-built tree. Instantiate and Populate go
 * through all stages, while Check stops after the fields.
 */
#include "host/scene/ObjectBuilder.h"

#include <fmt/format.h>

#include "host/base/Fault.h"
#include "host/content/Fields.h"
#include "host/engine/Engine.h"
#include "host/injection/Installer.h"
#include "host/scene/Dispatcher.h"
#include "host/scene/Scenes.h"

namespace Host {
namespace {

template <class T>
T ReadAs(const Value& value) {
    T result{};
    Read(value, result);
    return result;
}

} // namespace

Object& InstantiateBlueprint(const Blueprint* blueprint, const Placement& placement) {
    if (!blueprint) {
        throw Fault("instantiated an empty template");
    }
    return ObjectBuilder::Instantiate(*blueprint, placement);
}

void FailMissingRootComponent(const Blueprint& blueprint, const TypeInfo& type) {
    blueprint.root.Fail(fmt::format("{}: the template's root needs a {}", blueprint.name, type.name));
}

Object& ObjectBuilder::Instantiate(const Blueprint& blueprint, const Placement& placement) {
    // The constructor already links the root to its parent. If a later step throws, this pointer
    // deletes the half-built tree, which takes itself off the parent's list; nothing was created
    // yet, so no OnDestroy is due.
    std::unique_ptr<Object> root(
        new Object(blueprint.name, placement.parent ? placement.parent : &Scenes::Active().Root()));
    ObjectBuilder builder(*root);
    builder.Build(*root, blueprint.root);
    // Follows Build to replace the authored values, and precedes ReadFields so that OnLoaded sees
    // the final place.
    if (placement.position) {
        root->GetTransform().SetPosition(*placement.position);
    }
    if (placement.rotation) {
        root->GetTransform().SetRotation(*placement.rotation);
    }
    // This can only switch the copy off: one authored as inactive stays so even if the placement
    // says active.
    root->_activeSelf &= placement.active;
    builder.ReadFields();
    builder.Inject(placement.services ? *placement.services : Scenes::Active().Services());

    // From here on it is the parent's, and is destroyed with its callbacks.
    Object& built = *root.release();
    builder.Wake();
    return built;
}

void ObjectBuilder::Populate(Scene& scene, const Blueprint& blueprint) {
    ObjectBuilder builder(scene.Root());
    builder.Build(scene.Root(), blueprint.root);
    builder.ReadFields();
    // Installers may rely on their own fields, which have just been read.
    for (const NewComponent& entry : builder._components) {
        if (auto* installer = dynamic_cast<Installer*>(entry.component)) {
            installer->InstallBindings(scene.Services());
        }
    }
    builder.Inject(scene.Services());
    builder.Wake();
}

void ObjectBuilder::Check(const Blueprint& blueprint) {
    // Components count on having a parent, as every copy of a template has.
    Object holder("Check", nullptr);
    // The holder owns this object and deletes it when Check returns or throws.
    Object& root = *new Object(blueprint.name, &holder);
    ObjectBuilder builder(root);
    builder.Build(root, blueprint.root);
    builder.ReadFields();
}

ObjectBuilder::ObjectBuilder(Object& root) : _root(root) {
    root._isDormant = true;
    // A scene's root is already active. Without this refresh Wake would see no change there and
    // stop before reaching the new children.
    PerRun<Dispatcher>().RefreshActivity(root);
}

void ObjectBuilder::Build(Object& object, const Node& node) {
    const ReadContext context{&object, &_root};
    const Node* children = nullptr;
    for (const Node::Entry& entry : node.Entries()) {
        const Value value(entry.value, context, entry.key);
        if (entry.key == "children") {
            // Kept for last, so an object's own components are listed, and so read and injected,
            // before those of its children, wherever the key stands.
            children = &entry.value;
        } else if (entry.key == "position") {
            object._transform.SetLocalPosition(ReadAs<Vec3>(value));
        } else if (entry.key == "rotation") {
            object._transform.SetLocalRotation(ReadAs<Quat>(value));
        } else if (entry.key == "scale") {
            object._transform.SetLocalScale(ReadAs<Vec3>(value));
        } else if (entry.key == "layer") {
            object._layer = ReadAs<Layer>(value);
        } else if (entry.key == "active") {
            object._activeSelf = value.AsBool();
        } else {
            AddComponent(object, entry);
        }
    }
    if (children) {
        object._children.reserve(children->Entries().size());
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): a new object joins its parent's children
        for (const Node::Entry& child : children->Entries()) {
            Build(*new Object(child.key, &object), child.value);
        }
    }
}

void ObjectBuilder::AddComponent(Object& object, const Node::Entry& entry) {
    const std::string_view key = entry.key;
    const std::size_t hash = key.find('#');
    const ComponentType* type = App().Types().FindComponent(key.substr(0, hash));
    if (!type) {
        Value(entry.value, {&object, &_root}, {}).Fail(fmt::format("unknown component or key '{}'", key));
    }
    std::unique_ptr<Component> component = type->create();
    // For "Gun#left" the type is Gun and the tag is left. The tag only views the key's text, which
    // has to outlive the component.
    component->_tag = hash == std::string_view::npos ? std::string_view() : key.substr(hash + 1);
    _components.push_back({component.get(), type, &entry.value});
    object.Attach(std::move(component), *type->info);
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, type, node] : _components) {
        Fields fields(Value(*node, {component->_object, &_root, type->info->name}, {}));
        fields.Optional("enabled", component->_enabled);
        component->Describe(fields);
        // Comes after Describe, once the component has named the keys it knows.
        fields.RejectUnknown();
    }
    for (const NewComponent& entry : _components) {
        entry.component->OnLoaded();
    }
}

void ObjectBuilder::Inject(Container& services) {
    for (const NewComponent& entry : _components) {
        entry.type->inject(*entry.component, services);
    }
}

void ObjectBuilder::Wake() {
    _root._isDormant = false;
    PerRun<Dispatcher>().RefreshActivity(_root);
}

} // namespace Host
