#pragma once

#include <deque>
#include <vector>

#include "core/pool/IPool.h"

namespace GameCore::Scripts::Utilities::Pooling {

struct PoolSettings {
    void Describe(Host::Fields& fields);

    Host::Template<> OriginalPrefab;
    /// How many idle copies are made at start, and kept by every top-up.
    int InitialAmount = 0;
};

class PoolingSettings final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    const std::vector<PoolSettings>& PoolsSettings() const { return _poolsSettings; }

private:
    std::vector<PoolSettings> _poolsSettings;
};

/// The application's pool. Idle copies hang below it; one that is out belongs to its taker, and may end with the level.
class MainPool final : public Host::Component, public IPool {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Host::Container& diContainer) { _diContainer = &diContainer; }

    void Replenish() override;

private:
    /// The idle copies of one template.
    struct Pool {
        Host::Template<> original;
        Host::Ref<Host::Object> container;
        int targetAmount = 0;
        std::vector<Host::Ref<Host::Object>> idle{};
    };

    void OnCreate() override;
    Host::Object& Take(Host::Template<> original, const Host::Vec3& position, const Host::Quat& rotation,
                       Host::Transform& parent) override;
    void Return(Host::Template<> original, Host::Object& copy) override;

    /// A template that has no pool yet gets an empty one, which is never topped up.
    Pool& PoolOf(Host::Template<> original);
    /// An empty pool, with its container below this object.
    Pool NewPool(Host::Template<> original, int targetAmount);
    Host::Object& MakeCopy(const Pool& pool);

    const PoolingSettings* _poolingSettings = nullptr;
    Host::Container* _diContainer = nullptr;
    std::deque<Pool> _pools;
};

} // namespace GameCore::Scripts::Utilities::Pooling
