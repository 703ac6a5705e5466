/*
 * Measures how far two convex shapes are apart, or how deep they overlap, and moves one shape
 * towards another until they meet. Separate picks the method by kind: pairs of capsules and
 * capsules with boxes are solved directly, the rest by Bullet's general solver. Sweep calls
 * Separate again after each advance, so it relies on normals that point away from the obstacle and
 * on distances that do not exceed the true gap.
 */
#include "host/physics/geometry/Separation.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "host/physics/geometry/BulletMath.h"

namespace Host {
namespace {

// Leaves 1/262144 of the segment's length.
constexpr int Bisections = 18;
// A sweep that has not arrived after this many steps counts as a miss.
constexpr int MaxSweepSteps = 24;
constexpr float SweepTolerance = 0.0001f;
/// Motion that nears a surface by less than this, per unit moved, runs along it.
constexpr float GrazingSlope = 0.001f;
/// The general solver is exact only while the shapes' cores stay apart.
constexpr float SolverMargin = 0.01f;

/// Lets the library's general solver look at a Shape.
class SupportShape final : public btConvexInternalShape {
public:
    explicit SupportShape(const Shape& shape) : _shape(shape) {
        // Bullet chooses its support code by this type; the custom one leads it to the overrides
        // below.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // The support function leaves out the rounding, so the margin brings it back, along with
        // the extra that SeparateAny takes off again.
        m_collisionMargin = shape.radius + SolverMargin;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(_shape.LocalSupport(FromBullet(direction)));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        std::transform(directions, directions + count, vertices,
                       [this](const btVector3& direction) { return localGetSupportingVertexWithoutMargin(direction); });
    }

    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Support"; }

private:
    const Shape& _shape;
};

Separation SeparateAny(const Shape& shape, const Shape& obstacle) {
    const SupportShape first(shape);
    const SupportShape second(obstacle);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(shape.center, shape.rotation);
    input.m_transformB = ToBullet(obstacle.center, obstacle.rotation);
    btPointCollector result;
    // The obstacle goes second because the solver's normal stands on the second shape and points
    // to the first. Swapping them would turn it round.
    btGjkPairDetector(&first, &second, &simplex, &depth).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) {
        // The solver gives up only on shapes that lie deep inside each other.
        return {-shape.InnerRadius() - SolverMargin, Up, shape.center};
    }
    const Vec3 normal = FromBullet(result.m_normalOnBInWorld);
    // Both shapes were swollen by SolverMargin. Boxes 0.5 apart look 0.48 apart to the solver, and
    // adding 0.02 restores the gap; the point moves back onto the true surface.
    return {result.m_distance + 2 * SolverMargin, normal, FromBullet(result.m_pointInWorld) - normal * SolverMargin};
}

Vec3 NearestOnAxis(const Vec3& center, const Vec3& halfAxis, const Vec3& point) {
    const float square = SqrLength(halfAxis);
    // A sphere has a half axis of zero, which must not become a divisor.
    return square > 0 ? center + halfAxis * Clamp(Dot(point - center, halfAxis) / square, -1.0f, 1.0f) : center;
}

Separation SeparateCapsules(const Shape& shape, const Shape& obstacle) {
    const Vec3 a = shape.HalfAxis();
    const Vec3 b = obstacle.HalfAxis();
    const Vec3 offset = obstacle.center - shape.center;
    const float skew = SqrLength(Cross(a, b));
    // Where the line through one axis comes closest to the other line, as a fraction of the half
    // axis. Parallel axes and spheres have no such single place and begin at the centre.
    const float along = skew > TinyLength * TinyLength ? Dot(Cross(offset, b), Cross(a, b)) / skew : 0;

    // The place is held within the first axis, projected onto the second and from there back onto
    // the first, since holding one end may shift the best place on the other.
    const Vec3 theirs = NearestOnAxis(obstacle.center, b, shape.center + a * Clamp(along, -1.0f, 1.0f));
    const Vec3 apart = NearestOnAxis(shape.center, a, theirs) - theirs;
    const float length = Length(apart);
    // Axes that cross give no direction to part in, so a fixed one serves.
    const Vec3 normal = length > TinyLength ? apart / length : Right;
    return {length - shape.radius - obstacle.radius, normal, theirs + normal * obstacle.radius};
}

Separation SeparateCapsuleAndBox(const Shape& capsule, const Shape& box) {
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 center = toLocal * (capsule.center - box.center);
    const Vec3 halfAxis = toLocal * capsule.HalfAxis();
    const Separation local = SeparateFromBox(center - halfAxis, center + halfAxis, capsule.radius, box.extents);
    return {local.distance, box.rotation * local.normal, box.center + box.rotation * local.point};
}

/// The distance to a box is convex along a segment, so its slope tells on which side the least lies.
Vec3 NearestToBox(const Vec3& from, const Vec3& to, const Vec3& extents) {
    const auto slope = [&](const Vec3& point) { return Dot(point - glm::clamp(point, -extents, extents), to - from); };
    // The way to the box does not shrink from the start onwards. This also settles a segment
    // without length, whose slope is 0.
    if (slope(from) >= 0) {
        return from;
    }
    Vec3 low = from;
    Vec3 high = to;
    // If the distance still falls at the far end, that end is nearest and nothing is halved. A
    // slope of 0, as inside the box, ends the search too.
    for (int i = 0; i < Bisections && slope(high) > 0; ++i) {
        const Vec3 middle = (low + high) / 2.0f;
        (slope(middle) < 0 ? low : high) = middle;
    }
    return high;
}

} // namespace

Separation SeparateFromBox(const Vec3& from, const Vec3& to, float radius, const Vec3& extents) {
    const Vec3 nearest = NearestToBox(from, to, extents);
    const Vec3 onBox = glm::clamp(nearest, -extents, extents);
    if (const float length = Distance(nearest, onBox); length > TinyLength) {
        return {length - radius, (nearest - onBox) / length, onBox};
    }

    // The axis itself is inside: leave by the face that takes the shortest way.
    Separation best{std::numeric_limits<float>::lowest(), Up, onBox};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The deeper end of the axis decides, as the whole capsule has to get out. A sphere of
            // radius 0.5 at x = 0.8 in a box of extent 1 gives 0.8 - 1 - 0.5 = -0.7 for +x and
            // -1.5 for either y face, so it leaves by +x.
            const float distance = std::min(from[axis] * side, to[axis] * side) - extents[axis] - radius;
            if (distance > best.distance) {
                best = {distance, Zero, onBox};
                best.normal[axis] = side;
                best.point[axis] = extents[axis] * side;
            }
        }
    }
    return best;
}

Separation Separate(const Shape& shape, const Shape& obstacle) {
    using enum Shape::Kind;
    if (shape.kind == Capsule && obstacle.kind == Capsule) {
        return SeparateCapsules(shape, obstacle);
    }
    if (shape.kind == Capsule && obstacle.kind == Box) {
        return SeparateCapsuleAndBox(shape, obstacle);
    }
    if (shape.kind == Box && obstacle.kind == Capsule) {
        const Separation reverse = SeparateCapsuleAndBox(obstacle, shape);
        // The reversed result has its point on the box, which is the moving shape here. Going
        // along the old normal by the distance reaches the capsule: from a top at y = 1 with a gap
        // of 0.2 to y = 1.2.
        return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
    }
    return SeparateAny(shape, obstacle);
}

// Each step advances to the plane that separates the two, which can never overshoot.
std::optional<Impact> Sweep(Shape shape, const Vec3& direction, float maxDistance, const Shape& obstacle, float gap) {
    const Vec3 start = shape.center;
    float travelled = 0;
    for (int step = 0; step < MaxSweepSteps && travelled <= maxDistance; ++step) {
        shape.center = start + direction * travelled;
        const Separation separation = Separate(shape, obstacle);
        const float closing = -Dot(separation.normal, direction);
        // Moving away or along the surface is no hit, even from an overlap. Callers to whom a
        // starting overlap matters ask Separate first.
        if (closing < GrazingSlope) {
            break;
        }
        if (separation.distance <= gap + SweepTolerance) {
            return Impact{travelled, separation.normal, separation.point};
        }
        // With 2 left to close and 0.5 gained per unit, the next step is 4. The normal may differ
        // there, so the separation is measured anew.
        travelled += (separation.distance - gap) / closing;
    }
    return std::nullopt;
}

} // namespace Host
