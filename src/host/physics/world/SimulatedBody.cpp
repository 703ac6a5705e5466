/*
 * Gathers colliders into one Bullet rigid body and carries poses between the scene's transform and
 * the body's centre of mass. Build sets the parts, _offset and _turn, on which Fits, ReadPose and
 * WritePose rely, so it must come first and again once a collider no longer fits.
 * PreventTunnelling corrects a finished move with a ray cast, using the inner radius and the layer
 * mask that Build has gathered.
 */
#include "host/physics/world/SimulatedBody.h"

#include "host/physics/geometry/BulletMath.h"
#include "host/physics/geometry/RayTarget.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/ColliderIndex.h"

namespace Host {
namespace {

constexpr float PlaceTolerance = 0.002f;
constexpr float TurnTolerance = 0.5f;

/// Thin limbs spin too easily for their joints to hold them still.
constexpr float BoneInertiaFactor = 4;

/// Speeds, linear and angular, below which a body may fall asleep.
constexpr Vec2 CalmSpeeds{0.15f, 0.4f};
constexpr Vec2 CalmBoneSpeeds{0.3f, 1.0f};

// Undoes the transform's position and rotation but not its scale, so positions remain in world
// lengths.
std::pair<Vec3, Quat> PlaceIn(const Transform& transform, const Shape& shape) {
    const Quat toLocal = glm::conjugate(transform.Rotation());
    return {toLocal * (shape.center - transform.Position()), toLocal * shape.rotation};
}

} // namespace

SimulatedBody::SimulatedBody() : _body(1, nullptr, nullptr) {
    // Without this flag, adding the body to the world would overwrite its gravity with the
    // world's.
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void SimulatedBody::Build(std::span<ColliderProxy* const> colliders, const Transform& transform,
                          const BodySettings& settings, bool isBone) {
    btCollisionShape& shape = BuildShape(colliders, transform);
    btVector3 inertia;
    shape.calculateLocalInertia(settings.mass, inertia);
    _body.setCollisionShape(&shape);
    _body.setMassProps(settings.mass, inertia * (isBone ? BoneInertiaFactor : 1));
    _body.setLinearFactor(ToBullet(settings.linearFreedom));
    _body.setAngularFactor(ToBullet(settings.angularFreedom));
    _body.setFriction(settings.friction);
    const Vec2 calm = isBone ? CalmBoneSpeeds : CalmSpeeds;
    _body.setSleepingThresholds(calm.x, calm.y);
    // This comes last because it needs the _offset and _turn that BuildShape has set.
    ReadPose(transform);
}

btCollisionShape& SimulatedBody::BuildShape(std::span<ColliderProxy* const> colliders, const Transform& transform) {
    // While the count stays the same the parts are kept, so their shapes are rebuilt in place at
    // the same addresses.
    if (_parts.size() != colliders.size()) {
        _parts = std::vector<Part>(colliders.size());
    }
    _layers = _meets = {};
    _innerRadius = std::numeric_limits<float>::max();
    Vec3 moment = Zero;
    float volume = 0;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Shape& shape = colliders[i]->GetShape();
        _parts[i].collider = colliders[i];
        std::tie(_parts[i].position, _parts[i].rotation) = PlaceIn(transform, shape);
        moment += _parts[i].position * shape.Volume();
        volume += shape.Volume();
        _innerRadius = std::min(_innerRadius, shape.InnerRadius());
        _layers = _layers | LayerMask::Of(colliders[i]->GetLayer());
        _meets = _meets | colliders[i]->Meets();
    }

    // A lone collider needs no compound. The body's frame then takes over the shape's own centre
    // and rotation, and the shape sits in it unmoved.
    if (_parts.size() == 1) {
        _offset = _parts[0].position;
        _turn = _parts[0].rotation;
        return _parts[0].shape.Build(*colliders[0]);
    }
    // The mean of the positions weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give 12 / 4
    // = 3. Without any volume the transform's own origin is used.
    _offset = volume > 0 ? moment / volume : Zero;
    _turn = Identity;
    // Making the compound anew drops the children of the last build. The argument turns off
    // Bullet's bounding tree over the children.
    _compound.emplace(false);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        // Children are shifted by -_offset because Bullet takes a shape's origin as the centre of
        // mass.
        _compound->addChildShape(ToBullet(part.position - _offset, part.rotation), &part.shape.Build(*colliders[i]));
    }
    return *_compound;
}

bool SimulatedBody::Fits(const ColliderProxy& collider, const Transform& transform) const {
    const auto part = std::ranges::find(_parts, &collider, &Part::collider);
    const auto [position, rotation] = PlaceIn(transform, collider.GetShape());
    // A collider that was not in the last Build does not fit. That is tested first, as part may be
    // read only if it was found.
    return part != _parts.end() && part->shape.Fits(collider.GetShape()) &&
           Distance(position, part->position) < PlaceTolerance && Angle(rotation, part->rotation) < TurnTolerance;
}

void SimulatedBody::ReadPose(const Transform& transform) {
    const Quat rotation = transform.Rotation();
    _body.setCenterOfMassTransform(ToBullet(transform.Position() + rotation * _offset, rotation * _turn));
}

void SimulatedBody::WritePose(Transform& transform) const {
    // The inverse of ReadPose: it takes _turn off the body's rotation, then steps back from the
    // centre of mass by the turned _offset. Normalizing keeps rounding errors out of the
    // transform.
    const Quat rotation = glm::normalize(FromBullet(_body.getOrientation()) * glm::conjugate(_turn));
    transform.SetPositionAndRotation(CenterOfMass() - rotation * _offset, rotation);
}

Vec3 SimulatedBody::CenterOfMass() const {
    return FromBullet(_body.getCenterOfMassPosition());
}

void SimulatedBody::PreventTunnelling(const Vec3& from, const ColliderIndex& index) {
    // Shorter moves than this are left to ordinary contacts. With an inner radius of 0.4 the
    // clearance is 0.2: a move of 0.15 returns at once, and a move of 1 is cast over 1.2, to catch
    // a surface just beyond the centre.
    const float clearance = _innerRadius / 2;
    const Vec3 to = CenterOfMass();
    const float length = Distance(from, to);
    if (length < clearance) {
        return;
    }
    const Vec3 direction = (to - from) / length;
    const auto hit = index.Nearest(Bounds::Between(from, to).Grown(clearance), _meets, length + clearance,
                                   [&](const ColliderProxy& obstacle, float reach) -> std::optional<Impact> {
                                       // Dynamic bodies do not stop the cast; it looks for static
                                       // and otherwise non-dynamic obstacles.
                                       if (obstacle.Body() && obstacle.Body()->IsDynamic()) {
                                           return std::nullopt;
                                       }
                                       return RayTarget(obstacle.GetShape(), from).Cast(direction, reach);
                                   });
    if (hit) {
        btTransform place = _body.getWorldTransform();
        // The centre is set one inner radius off the surface, on the side that the normal points
        // to. The rotation is kept.
        place.setOrigin(ToBullet(hit->point + hit->normal * _innerRadius));
        _body.setCenterOfMassTransform(place);
        const Vec3 velocity = FromBullet(_body.getLinearVelocity());
        // Only speed into the surface is turned back. At -4 along the normal and a restitution of
        // 0.5, the velocity gains 4 * 1.5 = 6 and leaves at 2; a body already moving away keeps
        // its velocity.
        const float inwards = std::min(Dot(velocity, hit->normal), 0.0f);
        _body.setLinearVelocity(ToBullet(velocity - hit->normal * inwards * (1 + _body.getRestitution())));
    }
}

} // namespace Host
