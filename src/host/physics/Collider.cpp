/*
 * Turns the settings of box, sphere, capsule and hull colliders into the shapes that the physics
 * world works with. Each kind reads the common fields, then its own, and answers Measure with a
 * shape kind and a scaled size. The base class ties a collider to the world through a proxy:
 * enabling joins it, disabling takes it out, and a setter that changes size or centre marks it
 * stale.
 */
#include "host/physics/Collider.h"

#include <numeric>

#include "host/content/Fields.h"
#include "host/engine/PerRun.h"
#include "host/physics/RigidBody.h"
#include "host/physics/world/PhysicsWorld.h"

namespace Host {
namespace {

/// A shape that is scaled to nothing keeps this much of every half size, so that it still has a mass and a surface.
constexpr float SmallestExtent = 0.001f;
constexpr std::size_t FewestHullPoints = 4;

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Optional("center", _center);
    fields.Optional("trigger", _trigger);
    fields.Optional("layer", _layer);
}

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    MarkResized();
}

RigidBody* Collider::AttachedRigidBody() const {
    return GetObject().FindInParents<RigidBody>();
}

void Collider::OnEnable() {
    // The proxy outlives disabling, so a later enabling joins the same one again.
    if (!_proxy) {
        _proxy = std::make_unique<ColliderProxy>(*this, PerRun<PhysicsWorld>());
    }
    _proxy->Join();
}

void Collider::OnDisable() {
    _proxy->Leave();
}

void Collider::MarkResized() {
    // Before the first enabling there is no proxy yet, and a changed size or centre needs no mark.
    if (_proxy) {
        _proxy->MarkStale();
    }
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    MarkResized();
}

void BoxCollider::Measure(const Vec3& scale, Shape& shape) const {
    shape.kind = Shape::Kind::Box;
    // A size of (2, 0, 1) under a scale of 3 gives half sizes of 3, 0.001 and 1.5.
    shape.extents = glm::max(glm::abs(_size) * scale / 2.0f, SmallestExtent);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkResized();
}

void SphereCollider::Measure(const Vec3& scale, Shape& shape) const {
    // A sphere is treated as a capsule. Only its radius is set here, so halfLength stays as the
    // caller passed it.
    shape.kind = Shape::Kind::Capsule;
    shape.radius = std::max(_radius * std::max({scale.x, scale.y, scale.z}), SmallestExtent);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
}

void CapsuleCollider::Measure(const Vec3& scale, Shape& shape) const {
    shape.kind = Shape::Kind::Capsule;
    shape.radius = std::max(_radius * std::max(scale.x, scale.z), SmallestExtent);
    // Half of the straight part between the caps: radius 0.5 and height 2 at scale 1 give 2 / 2 -
    // 0.5 = 0.5. A height below twice the radius gives 0, which leaves a ball of that radius.
    shape.halfLength = std::max(_height * scale.y / 2 - shape.radius, 0.0f);
}

void ConvexCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Required("points", _points);
    if (_points.size() < FewestHullPoints) {
        fields.Fail("a convex collider needs at least four points");
    }

    // A body turns about its shapes' centres, so the points are gathered round theirs.
    const Vec3 middle = std::accumulate(_points.begin(), _points.end(), Zero) / static_cast<float>(_points.size());
    for (Vec3& point : _points) {
        point -= middle;
    }
    // The centre takes up what the points have lost, so the hull stays in place. Points with x at
    // 0, 0, 4 and 4 become -2, -2, 2 and 2, and the centre moves by 2.
    SetCenter(Center() + middle);
}

void ConvexCollider::Measure(const Vec3& scale, Shape& shape) const {
    shape.kind = Shape::Kind::Hull;
    // For a hull the extents carry the scale itself, not half sizes, and the points are handed
    // over unscaled.
    shape.extents = glm::max(scale, SmallestExtent);
    shape.points = _points;
}

} // namespace Host
