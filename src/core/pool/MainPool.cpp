/*
 * Keeps a pool of idle copies for each template, filled at creation from the authored settings.
 * Take lends out an idle copy or makes one when it gets none, and Return switches the copy off and
 * files it again. Both find the pool by template, which MakeCopy stamps on the copy so that it can
 * be returned without naming its pool.
 */
#include "core/pool/MainPool.h"

namespace GameCore::Scripts::Utilities::Pooling {

void PoolSettings::Describe(Host::Fields& fields) {
    fields.Required("originalPrefab", OriginalPrefab);
    fields.Required("initialAmount", InitialAmount);
}

void PoolingSettings::Describe(Host::Fields& fields) {
    fields.Required("poolsSettings", _poolsSettings);
}

void MainPool::Describe(Host::Fields& fields) {
    fields.Required("poolingSettings", _poolingSettings);
}

void MainPool::Replenish() {
    for (Pool& pool : _pools) {
        // Empty references would still count towards the size and leave the pool short. With a
        // target of 5 and 2 empty entries among 5, erasing them leaves 3, so 2 copies are made.
        std::erase(pool.idle, Host::Ref<Host::Object>());
        while (std::ssize(pool.idle) < pool.targetAmount) {
            pool.idle.emplace_back(&MakeCopy(pool));
        }
    }
}

void MainPool::OnCreate() {
    for (const PoolSettings& row : _poolingSettings->PoolsSettings()) {
        // A template that is listed again gets a new pool in place of the earlier one, but keeps the first amount.
        const auto listed = std::ranges::find(_pools, row.OriginalPrefab, &Pool::original);
        // The target decides later top-ups, while the loop below fills to this row's own amount:
        // rows of 3 and then 8 for one template give 8 idle copies now and a target of 3.
        Pool& pool = listed != _pools.end() ? (*listed = NewPool(row.OriginalPrefab, listed->targetAmount))
                                            : _pools.emplace_back(NewPool(row.OriginalPrefab, row.InitialAmount));
        while (std::ssize(pool.idle) < row.InitialAmount) {
            pool.idle.emplace_back(&MakeCopy(pool));
        }
    }
}

Host::Object& MainPool::Take(Host::Template<> original, const Host::Vec3& position, const Host::Quat& rotation,
                             Host::Transform& parent) {
    Pool& pool = PoolOf(original);
    Host::Object* copy = nullptr;
    if (!pool.idle.empty()) {
        // Taking from the back lends the latest returned copy first. The reference may be empty,
        // and then a new copy is made without trying the next entry.
        copy = pool.idle.back().Get();
        pool.idle.pop_back();
    }
    if (!copy) {
        copy = &MakeCopy(pool);
    }
    copy->SetParent(parent.GetObject());
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    return *copy;
}

void MainPool::Return(Host::Template<> original, Host::Object& copy) {
    copy.SetActive(false);
    Pool& pool = PoolOf(original);
    copy.SetParent(*pool.container);
    pool.idle.emplace_back(&copy);
}

MainPool::Pool& MainPool::PoolOf(Host::Template<> original) {
    if (const auto pool = std::ranges::find(_pools, original, &Pool::original); pool != _pools.end()) {
        return *pool;
    }
    // Adding at the end of a deque leaves references to its other elements valid, so a Pool&
    // obtained earlier still holds.
    return _pools.emplace_back(NewPool(original, 0));
}

MainPool::Pool MainPool::NewPool(Host::Template<> original, int targetAmount) {
    if (!original) {
        throw Host::Fault("the pool was asked about an empty template");
    }
    return {original, &Host::Object::Create(original.GetBlueprint()->name, &GetObject()), targetAmount};
}

Host::Object& MainPool::MakeCopy(const Pool& pool) {
    Host::Object& copy =
        Host::Instantiate(pool.original, {.parent = pool.container.Get(), .active = false, .services = _diContainer});
    auto* poolable = copy.Find<IPoolable>();
    // Without an IPoolable there is nowhere to keep the template that ReturnComponent reads to
    // find the pool.
    if (!poolable) {
        Host::FailMissingRootComponent(*pool.original.GetBlueprint(), Host::TypeOf<IPoolable>());
    }
    poolable->SetOriginalPrefab(pool.original);
    return copy;
}

} // namespace GameCore::Scripts::Utilities::Pooling
