#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "host/base/Owner.h"

namespace Host {

/// A function with an owner: `{this, [this] { ... }}` or `{this, &Door::Open}`. Calling it does nothing when it is
/// empty or its owner is gone, so it can be handed to anything that may outlive the owner.
/// The function takes either all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Owner> T, class Function>
    Callback(T* owner, Function function) : _lifetime(owner->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, T*, Args...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            };
        } else if constexpr (std::is_invocable_v<Function, Args...>) {
            _function = std::move(function);
        } else {
            _function = [inner = std::move(function)](Args...) mutable { inner(); };
        }
    }

    explicit operator bool() const { return _lifetime.IsAlive(); }

    void operator()(Args... args) const {
        if (_lifetime.IsAlive()) {
            _function(args...);
        }
    }

    bool IsOwnedBy(const Owner& owner) const { return _lifetime == owner.GetLifetime(); }

private:
    Lifetime _lifetime;
    std::function<void(Args...)> _function;
};

} // namespace Host
