#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/Host.h"
#include "host/injection/Installer.h"

namespace Karvel::Scripts::Infrastructure {

/// An installer whose authored fields are components of its scene, each of which it binds as an instance.
class SceneInstaller : public Host::Installer {
public:
    void InstallBindings(Host::Container& container) final {
        for (const auto& bind : _instances) {
            bind(container);
        }
        BindCreatedServices(container);
    }

protected:
    /// For Describe: a field that names a component of class T, and the contracts that it is bound under.
    template <class T, class... Contracts>
    void Instance(Host::Fields& fields, std::string_view name) {
        Host::Ref<T> component;
        fields.Required(name, component);
        _instances.emplace_back(
            [component](Host::Container& container) { container.BindInstance<Contracts...>(*component); });
    }

private:
    virtual void BindCreatedServices(Host::Container& container) = 0;

    std::vector<std::function<void(Host::Container&)>> _instances;
};

} // namespace Karvel::Scripts::Infrastructure
