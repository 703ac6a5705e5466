#pragma once

#include <cstdint>

namespace Host {

/// Tells whether an Owner still exists, and stays safe to ask for ever. A default one is never alive.
class Lifetime {
public:
    bool IsAlive() const { return _generation != 0 && s_generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    static inline std::uint32_t* s_generations = nullptr;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Whatever can be pointed at by a Ref, or own subscriptions, tweens and routines: they all end with it.
/// Objects, components and assets are owners; a plain class becomes one by deriving from this.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime GetLifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

} // namespace Host
