#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/base/TypeInfo.h"

namespace Host {

/// Hands services to whoever asks for them by type. A plain class lists them as the reference parameters of its
/// constructor, a component as those of its `Construct` method; a `Container&` parameter gets the container itself.
/// What a container lacks it takes from its parent. A missing binding is fatal and names who asked for what.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Binds an existing object, which outlives the container's users, under each of the contracts.
    template <class... Contracts, class T>
    void BindInstance(T& instance) {
        static_assert(sizeof...(Contracts) > 0);
        (Bind(TypeOf<Contracts>(), nullptr, [&instance] { return static_cast<Contracts*>(&instance); }), ...);
    }

    /// Binds one T, constructed when it is first asked for, under each of the contracts.
    template <class T, class... Contracts>
    void BindSingle() {
        static_assert(sizeof...(Contracts) > 0);
        BindLazily<T, Contracts...>(nullptr);
    }

    /// As BindSingle, but only for injection into Requester, for whom it goes before the general binding.
    template <class Requester, class T, class Contract>
    void BindSingleFor() {
        BindLazily<T, Contract>(&TypeOf<Requester>());
    }

    template <class T>
    T& Resolve(const TypeInfo& requester = TypeOf<Container>()) {
        return *static_cast<T*>(Find(TypeOf<std::remove_const_t<T>>(), requester));
    }

    /// A new T, with its constructor's parameters resolved here.
    template <class T>
    std::unique_ptr<T> Create() {
        return CreateWith<T>();
    }

    /// Calls a method with its parameters resolved here, from left to right.
    template <class T, class Class, class... Services>
    void Inject(T& target, void (Class::*method)(Services&...)) {
        std::apply(method, std::tuple<T&, Services&...>{target, Resolve<Services>(TypeOf<T>())...});
    }

private:
    static constexpr std::size_t MaxParameters = 16;

    struct Binding {
        const TypeInfo* contract;
        const TypeInfo* onlyFor;
        std::function<void*()> provide;
        bool isBeingProvided = false;
    };

    /// Stands for any parameter of Requester's constructor, and turns into the service that it needs.
    template <class Requester>
    struct AnyService {
        Container& container;

        template <class Service>
        requires(!std::same_as<std::remove_const_t<Service>, Requester>) operator Service&() const {
            return container.Resolve<Service>(TypeOf<Requester>());
        }
    };

    template <class T, class... Parameters>
    std::unique_ptr<T> CreateWith() {
        if constexpr (std::is_constructible_v<T, Parameters...>) {
            // Braces resolve the services from left to right with every compiler.
            return std::unique_ptr<T>(new T{Parameters{*this}...});
        } else {
            static_assert(sizeof...(Parameters) < MaxParameters, "no public constructor that takes only references");
            return CreateWith<T, Parameters..., AnyService<T>>();
        }
    }

    template <class T, class... Contracts>
    void BindLazily(const TypeInfo* onlyFor) {
        auto provide = [this, single = std::make_shared<T*>()] {
            if (!*single) {
                std::shared_ptr<T> created = Create<T>();
                *single = created.get();
                _created.push_back(std::move(created));
            }
            return *single;
        };
        (Bind(TypeOf<Contracts>(), onlyFor, [provide] { return static_cast<Contracts*>(provide()); }), ...);
    }

    void Bind(const TypeInfo& contract, const TypeInfo* onlyFor, std::function<void*()> provide);
    void* Find(const TypeInfo& contract, const TypeInfo& requester);

    Container* _parent;
    std::vector<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _created;
};

} // namespace Host
