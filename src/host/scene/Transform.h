#pragma once

#include <cstdint>
#include <vector>

#include "host/base/Owner.h"
#include "host/math/Math.h"

namespace Host {

class Object;

/// Is told when a transform's place in the world may have changed, so that nothing has to poll.
class ITransformWatcher {
public:
    /// Called in the middle of the change: only take a note. It comes again once the world place has been read.
    virtual void OnTransformChanged() = 0;

protected:
    ~ITransformWatcher() = default;
};

/// An object's position, rotation and scale. Names without "Local" are in world space.
class Transform final : public Owner {
public:
    explicit Transform(Object& object) : _object(object) {}

    Object& GetObject() const { return _object; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// Exact unless a turned child lies under an unevenly scaled parent.
    Vec3 Scale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Forward() const { return Rotation() * Host::Forward; }
    Vec3 Up() const { return Rotation() * Host::Up; }
    Vec3 Right() const { return Rotation() * Host::Right; }
    void LookAt(const Vec3& point);

    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Along an axis that is scaled to nothing the result is 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    const Mat4& LocalToWorld() const {
        if (_isStale) {
            Refresh();
        }
        return _localToWorld;
    }

    /// A watcher removes itself before it is destroyed.
    void AddWatcher(ITransformWatcher& watcher);
    void RemoveWatcher(ITransformWatcher& watcher);

private:
    friend class Object;

    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;

    Object& _object;
    Vec3 _localPosition = Zero;
    Quat _localRotation = Identity;
    Vec3 _localScale = One;
    mutable Mat4 _localToWorld{1};
    mutable Quat _rotation = Identity;
    mutable Vec3 _scale = One;
    mutable bool _isStale = true;
    std::vector<ITransformWatcher*> _watchers;
};

} // namespace Host
