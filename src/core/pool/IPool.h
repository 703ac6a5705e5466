#pragma once

#include "core/CoreFwd.h"
#include "host/Host.h"

namespace GameCore::Scripts::Utilities::Pooling {

/// Marks the root component of a pooled template, and remembers which pool a copy belongs to.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    Host::Template<> OriginalPrefab() const { return _originalPrefab; }
    void SetOriginalPrefab(Host::Template<> originalPrefab) { _originalPrefab = originalPrefab; }

private:
    Host::Template<> _originalPrefab;
};

/// Lends out copies of templates, so that play creates nothing. Copies receive application-wide services only.
class IPool {
public:
    virtual ~IPool() = default;

    /// The copy is still inactive: the caller activates it.
    template <class T>
    T& GetComponent(const Host::Template<T>& originalPrefab, const Host::Vec3& position, const Host::Quat& rotation,
                    Host::Transform& parent) {
        Host::Object& copy = Take(Host::Template<>(originalPrefab.GetBlueprint()), position, rotation, parent);
        T* component = copy.Find<T>();
        if (!component) {
            Host::FailMissingRootComponent(*originalPrefab.GetBlueprint(), Host::TypeOf<T>());
        }
        return *component;
    }

    /// Deactivates the copy. Give it back once only for each time it was taken.
    template <class T>
    void ReturnComponent(T& component) {
        Return(component.OriginalPrefab(), component.GetObject());
    }

    /// Tops every pool up to its configured amount.
    virtual void Replenish() = 0;

private:
    virtual Host::Object& Take(Host::Template<> original, const Host::Vec3& position, const Host::Quat& rotation,
                               Host::Transform& parent) = 0;
    virtual void Return(Host::Template<> original, Host::Object& copy) = 0;
};

} // namespace GameCore::Scripts::Utilities::Pooling
