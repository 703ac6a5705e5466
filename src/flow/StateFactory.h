#pragma once

#include <memory>

#include "host/injection/Container.h"

namespace Karvel::Scripts::Factories::States {

class IStateFactory {
public:
    virtual ~IStateFactory() = default;

    /// A new state on every call, with its constructor's services resolved.
    template <class State>
    std::unique_ptr<State> GetState() {
        return Services().Create<State>();
    }

private:
    virtual Host::Container& Services() = 0;
};

/// Creates states through the scene's container.
class StateFactory final : public IStateFactory {
public:
    explicit StateFactory(Host::Container& container) : _container(container) {}

private:
    Host::Container& Services() override { return _container; }

    Host::Container& _container;
};

} // namespace Karvel::Scripts::Factories::States
