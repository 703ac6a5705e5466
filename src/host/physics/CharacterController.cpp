#include "host/physics/CharacterController.h"

#include "host/engine/PerRun.h"
#include "host/engine/Time.h"
#include "host/physics/Physics.h"
#include "host/physics/geometry/RayTarget.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/PhysicsWorld.h"

namespace Host {
namespace {

// The highest step it takes, and the steepest slope, in degrees, that it stands on.
constexpr float StepOffset = 0.3f;
constexpr float SlopeLimit = 45;
/// The gap that the capsule keeps to everything.
constexpr float Skin = 0.01f;
constexpr float SkinTolerance = 0.001f;
constexpr int MaxSlides = 4;
constexpr int MaxEscapes = 4;

/// How far beyond and above an edge the top of a step is looked for.
constexpr float StepProbe = 0.03f;

/// What is shoved leaves a little faster than the walker comes, and more so the deeper the walker is in it.
constexpr float ShoveFactor = 1.2f;
constexpr float ShoveSpeedPerDepth = 4;

/// One move of a controller's capsule through the colliders.
class CapsuleMove {
public:
    CapsuleMove(PhysicsWorld& world, const ColliderProxy& self, float stepOffset, float slopeLimit)
        : _world(world),
          _self(self),
          _shape(self.GetShape()),
          _stepOffset(stepOffset),
          _leastGroundY(std::cos(slopeLimit * DegToRad)) {}

    Vec3 Center() const { return _shape.center; }

    /// Leaves whatever the capsule overlaps by the shortest way.
    void Escape() {
        bool isFree = false;
        for (int i = 0; i < MaxEscapes && !isFree; ++i) {
            isFree = true;
            _world.Index().ForEachSolid(_shape.GetBounds().Grown(Skin), _self.Meets(), [&](const ColliderProxy& other) {
                if (!Blocks(other)) {
                    return;
                }
                const Separation gap = Separate(_shape, other.GetShape());
                if (gap.distance < Skin - SkinTolerance) {
                    _shape.center += gap.normal * (Skin - gap.distance);
                    isFree = false;
                }
            });
        }
    }

    /// Sets the bodies in motion that the capsule is about to walk into.
    void ShoveBodies(const Vec3& velocity, float seconds) const {
        const Bounds reach = _shape.GetBounds().Swept(velocity * seconds).Grown(Skin);
        _world.Index().ForEachSolid(reach, _self.Meets() & _world.BodyLayers(), [&](const ColliderProxy& other) {
            if (!other.Body() || !other.Body()->IsDynamic()) {
                return;
            }
            const Separation gap = Separate(_shape, other.GetShape());
            const Vec3 away = Normalized(Flat(-gap.normal));
            const float approach = std::max(Dot(velocity, away), 0.0f);
            if (away != Zero && gap.distance < approach * seconds + Skin) {
                _world.Contacts().Report(_self, other, gap.point, gap.normal, velocity);
                other.Body()->Shove(gap.point, away,
                                    approach * ShoveFactor + std::max(-gap.distance, 0.0f) * ShoveSpeedPerDepth);
            }
        });
    }

    /// Goes up slopes and low steps, and along walls.
    void Walk(const Vec3& wanted) {
        Vec3 motion = wanted;
        for (int i = 0; i < MaxSlides && Dot(motion, wanted) > 0; ++i) {
            const auto hit = Advance(motion);
            if (!hit) {
                return;
            }
            if (IsGround(*hit)) {
                const Vec3 uphill = WithY(motion, -Dot(Flat(motion), hit->normal) / hit->normal.y);
                motion = Normalized(uphill) * Length(motion);
            } else {
                const Vec3 wall = Normalized(Flat(hit->normal));
                motion = Flat(motion) - wall * Dot(motion, wall);
            }
        }
    }

    /// Answers whether it has landed. It slips off what is too steep to stand on.
    bool Fall(float distance) {
        Vec3 motion = Down * distance;
        for (int i = 0; i < MaxSlides; ++i) {
            const auto hit = Advance(motion);
            if (!hit || IsGround(*hit)) {
                return hit.has_value();
            }
            motion -= hit->normal * Dot(motion, hit->normal);
        }
        // Wedged between slopes.
        return true;
    }

private:
    bool Blocks(const ColliderProxy& other) const {
        const BodyProxy* body = other.Body();
        return !other.GetCollider().GetObject().IsInside(_self.GetCollider().GetObject()) &&
               (!body || !body->IsDynamic() || body->IsHinged());
    }

    /// Moves until something is in the way, and leaves the rest of the motion.
    std::optional<ColliderImpact> Advance(Vec3& motion) {
        const Vec3 direction = Normalized(motion);
        auto hit = _world.Index().Nearest(
            _shape.GetBounds().Swept(motion).Grown(2 * Skin), _self.Meets(), Length(motion),
            [&](const ColliderProxy& other, float reach) {
                return Blocks(other) ? Sweep(_shape, direction, reach, other.GetShape(), Skin) : std::nullopt;
            });
        const Vec3 made = hit ? direction * hit->distance : motion;
        _shape.center += made;
        motion -= made;
        return hit;
    }

    /// A gentle slope, or the edge of a low step with a level top.
    bool IsGround(const ColliderImpact& hit) const {
        if (hit.normal.y <= TinyLength) {
            return false;
        }
        if (hit.normal.y >= _leastGroundY) {
            return true;
        }
        if (hit.point.y - _shape.GetBounds().min.y > _stepOffset) {
            return false;
        }
        const Vec3 above = hit.point + (Up - Normalized(Flat(hit.normal))) * StepProbe;
        const auto top = RayTarget(hit.collider->GetShape(), above).Cast(Down, 2 * StepProbe);
        return top && top->normal.y >= _leastGroundY;
    }

    PhysicsWorld& _world;
    const ColliderProxy& _self;
    Shape _shape;
    float _stepOffset;
    float _leastGroundY;
};

} // namespace

bool CharacterController::SimpleMove(const Vec3& velocity) {
    const float seconds = Time::DeltaTime();
    if (!IsActiveAndEnabled() || seconds <= 0) {
        return _isGrounded;
    }
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    world.Synchronize();

    CapsuleMove move(world, Proxy(), StepOffset, SlopeLimit);
    const Vec3 start = move.Center();
    move.Escape();
    const Vec3 freed = move.Center();
    move.ShoveBodies(Flat(velocity), seconds);
    move.Walk(Flat(velocity) * seconds);
    _fallSpeed -= Physics::Gravity.y * seconds;
    _isGrounded = move.Fall(_fallSpeed * seconds);
    if (_isGrounded) {
        _fallSpeed = 0;
    }

    _velocity = (move.Center() - freed) / seconds;
    if (move.Center() != start) {
        GetTransform().SetPosition(GetTransform().Position() + (move.Center() - start));
    }
    return _isGrounded;
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    _velocity = Zero;
    _fallSpeed = 0;
    _isGrounded = false;
}

} // namespace Host
