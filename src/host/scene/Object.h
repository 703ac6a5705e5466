#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "host/base/TypeInfo.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"

namespace Host {

class Component;

/// A node of a scene: a name, a transform, components and children. It is owned by its parent.
class Object final : public Owner {
public:
    /// A new, empty and active object; without a parent it joins the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene down to this object, joined by slashes.
    std::string Path() const;

    Layer GetLayer() const { return _layer; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null only for a scene's root.
    Object* Parent() const { return _parent; }
    std::span<Object* const> Children() const { return _children; }
    /// Makes this the parent's last child, keeping its place in the world.
    void SetParent(Object& parent);
    /// True for the ancestor itself and for everything below it.
    bool IsInside(const Object& ancestor) const;

    /// The nearest descendant of this name, or null. In "Arm/Hand" each name is sought below the one before.
    /// For content, tools and tests: components get their references from their fields.
    Object* FindObject(std::string_view path);

    /// Destroys this object and its children at the end of the frame.
    void Destroy();
    /// Moves the object to the application's own scene, which no load replaces.
    void SurviveSceneLoads();

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Adds a component with its default fields and no injection; on an active object it is created at once.
    template <class T>
    T& Add() {
        auto component = std::make_unique<T>();
        T& added = *component;
        AddAndCreate(std::move(component), TypeOf<T>());
        return added;
    }

    /// The first component of this class or interface, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* match = As<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }

    /// On this object or below it, depth first, inactive objects included.
    template <class T>
    T* FindInChildren() const {
        T* match = Find<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            match = (*child)->template FindInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> matches;
        ForEachInChildren<T>([&matches](T& match) { matches.push_back(&match); });
        return matches;
    }

    /// Visits what FindAllInChildren would list. The visitor must leave the hierarchy as it is.
    template <class T, class Visitor>
    void ForEachInChildren(const Visitor& visit) const {
        for (const auto& component : _components) {
            if (auto* match = As<T>(*component)) {
                visit(*match);
            }
        }
        for (const Object* child : _children) {
            child->ForEachInChildren<T>(visit);
        }
    }

    /// How many objects exist.
    static int LiveCount();

private:
    friend class Dispatcher;
    friend class ObjectBuilder;
    friend class Scene;

    Object(std::string name, Object* parent);

    /// A final class is known by its type alone, which is many times faster than a cast. C is Component.
    template <class T, class C>
    static T* As(C& component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<C, T>) {
            return component._type == &TypeOf<std::remove_const_t<T>>() ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    void Detach();
    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void AddAndCreate(std::unique_ptr<Component> component, const TypeInfo& type);

    std::string _name;
    Transform _transform{*this};
    Object* _parent;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Layer _layer;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// Being built or being destroyed: the object counts as inactive whatever its flag says.
    bool _isDormant = false;
};

/// The least deep descendant of this name, or null. Nothing below the skipped object is looked at.
Object* FindNearest(Object& scope, std::string_view name, const Object* skipped = nullptr);

} // namespace Host
