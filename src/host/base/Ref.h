#pragma once

#include <concepts>
#include <cstddef>

#include "host/base/Owner.h"
#include "host/base/TypeInfo.h"

namespace Host {

[[noreturn]] void FailDeadReference(const TypeInfo& type, bool wasSet);

/// A reference to an object, a component or any other Owner, also through an interface. It tests false once the
/// target is destroyed, and following it then is a reported fault. T may be incomplete where the Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime{}) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

    explicit operator bool() const { return _lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) [[unlikely]] {
            FailDeadReference(TypeOf<T>(), _target != nullptr);
        }
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Lifetime LifetimeOf(const T& target) {
        if constexpr (std::derived_from<T, Owner>) {
            return target.GetLifetime();
        } else {
            return dynamic_cast<const Owner&>(target).GetLifetime();
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Host
