/*
 * Local values are stored at once, while world values are worked out late. A local setter marks
 * the transform and its descendants stale through Invalidate, and the next read of a world value
 * rebuilds the cached matrix, rotation and scale through Refresh, parents first. World setters
 * convert into the parent's space and end in the local setters, so they invalidate in the same
 * way.
 */
#include "host/scene/Transform.h"

#include "host/scene/Object.h"

namespace Host {

void Transform::SetLocalPosition(const Vec3& position) {
    if (position != _localPosition) {
        _localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation != _localRotation) {
        _localRotation = rotation;
        Invalidate();
    }
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale != _localScale) {
        _localScale = scale;
        Invalidate();
    }
}

Quat Transform::Rotation() const {
    // Called for its effect: it brings the cached _rotation up to date.
    LocalToWorld();
    return _rotation;
}

Vec3 Transform::Scale() const {
    LocalToWorld();
    return _scale;
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's part is undone on the left. The
    // conjugate is the inverse for unit quaternions only, and normalizing keeps rounding errors
    // from building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vec3& point) {
    // A point at the transform's own position gives no direction, so the rotation stays.
    if (const Vec3 direction = point - Position(); Length(direction) > TinyLength) {
        SetRotation(LookRotation(direction));
    }
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // Level by level rather than through an inverse matrix, which a scale of 0 would not have.
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes Refresh in reverse order: offset, then rotation, then scale. With an offset of 6
    // along an axis scaled by 2, the result is 3.
    Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = std::abs(_localScale[axis]) > TinyLength ? local[axis] / _localScale[axis] : 0;
    }
    return local;
}

void Transform::AddWatcher(ITransformWatcher& watcher) {
    _watchers.push_back(&watcher);
    // A stale transform stays silent, so the new watcher would miss the next change.
    LocalToWorld();
}

void Transform::RemoveWatcher(ITransformWatcher& watcher) {
    std::erase(_watchers, &watcher);
}

const Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (_isStale) {
        return;
    }
    _isStale = true;
    // The children are not marked yet, so a watcher that read a child's world place here could get
    // the old one.
    for (ITransformWatcher* watcher : _watchers) {
        watcher->OnTransformChanged();
    }
    for (Object* child : _object.Children()) {
        child->GetTransform().Invalidate();
    }
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    if (const Transform* parent = Parent()) {
        // LocalToWorld refreshes a stale parent, so this must come before the parent's cached
        // rotation and scale are read directly below.
        _localToWorld = parent->LocalToWorld() * local;
        _rotation = parent->_rotation * _localRotation;
        _scale = parent->_scale * _localScale;
    } else {
        _localToWorld = local;
        _rotation = _localRotation;
        _scale = _localScale;
    }
    _isStale = false;
}

} // namespace Host
