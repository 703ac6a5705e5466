#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>

#include "host/content/Asset.h"
#include "host/content/Node.h"
#include "host/injection/Container.h"

namespace Host {

class Component;

struct ComponentType {
    const TypeInfo* info;
    std::unique_ptr<Component> (*create)();
    void (*inject)(Component&, Container&);
};

/// Turns the value of an object's shorthand key, such as a floor plan, into more of that object: components and
/// children, which may use includes. It runs once per file; what the object says itself is laid over the result.
using Expander = std::function<Node(const Node& value)>;

/// The component and asset classes that content can name.
class Registry {
public:
    /// Registers a component or an asset under its class's name. List the bases that have a `Construct` of their own
    /// besides the class's, the most basic first: they are injected before it.
    template <class T, class... Bases>
    void Add() {
        if constexpr (std::is_base_of_v<Asset, T>) {
            AddAsset(AssetType::Of<T>());
        } else {
            AddComponent({&TypeOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                          []([[maybe_unused]] Component& component, [[maybe_unused]] Container& container) {
                              (container.Inject(static_cast<T&>(component), &Bases::Construct), ...);
                              if constexpr (requires { &T::Construct; }) {
                                  container.Inject(static_cast<T&>(component), &T::Construct);
                              }
                          }});
        }
    }

    /// The key starts with a small letter and must stay valid for the run.
    void AddExpander(std::string_view key, Expander expander);

    const ComponentType* FindComponent(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;
    const AssetType* FindAssetByExtension(std::string_view extension) const;
    const Expander* FindExpander(std::string_view key) const;

private:
    void AddComponent(const ComponentType& type);
    void AddAsset(const AssetType& type);

    std::map<std::string_view, ComponentType> _components;
    std::map<std::string_view, AssetType> _assets;
    std::map<std::string_view, Expander> _expanders;
};

} // namespace Host
