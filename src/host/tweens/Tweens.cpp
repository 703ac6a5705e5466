/*
 * Builds the various kinds of tween and leaves their stepping to the run's shared TweenRunner. The
 * factories end in Start, which adds a RunningTween to the runner's list and returns a handle to
 * it. Motions that need a start value read it in Begin rather than when they are made, so a
 * delayed tween sets off from where its target then stands. Punches and shakes both turn into a
 * list of offsets, which Swing plays back.
 */
#include "host/tweens/Tweens.h"

#include "host/engine/PerRun.h"
#include "host/math/Random.h"
#include "host/tweens/RunningTween.h"

namespace Host::Tweens {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(const Vec3&);

/// Reads one value when the tween begins, and hands it to a function with the progress at every step.
template <class Read, class Write>
Tween Animate(const Owner* owner, const Owner& target, float duration, Read read, Write write) {
    struct Motion final : IMotion {
        Motion(Read reader, Write writer) : read(std::move(reader)), write(std::move(writer)) {}

        void Begin() override { start = read(); }
        void Apply(float progress) override { write(start, progress); }

        Read read;
        Write write;
        std::invoke_result_t<Read> start{};
    };
    // The accessors hold the target by reference, so Start is given the target too and the tween
    // ends with it.
    return Start(owner, target, duration, std::make_unique<Motion>(std::move(read), std::move(write)));
}

// Reads the whole vector again at every step and replaces one component, so that tweens on
// different axes of the same target can run side by side.
Tween MoveAlong(const Owner* owner, Transform& target, Getter get, Setter set, int axis, float end, float duration) {
    const auto getAxis = [=](const Transform& transform) { return (transform.*get)()[axis]; };
    const auto setAxis = [=](Transform& transform, float value) {
        Vec3 position = (transform.*get)();
        position[axis] = value;
        (transform.*set)(position);
    };
    return To(owner, target, getAxis, setAxis, end, duration);
}

/// Swings a vector through offsets from its start value and back to it. Each swing takes longer than the one before.
Tween Swing(const Owner* owner, Transform& target, Getter get, Setter set, std::vector<Vec3> offsets, float duration) {
    // Rest at both ends makes the path start and finish at the value that was read: three offsets
    // give five points and four swings.
    offsets.insert(offsets.begin(), Zero);
    offsets.push_back(Zero);
    const auto write = [&target, set, path = std::move(offsets)](const Vec3& rest, float progress) {
        const std::size_t swings = path.size() - 1;
        // Swing n lasts n units, so four swings last 1 + 2 + 3 + 4 = 10. At progress 0.5 the time
        // is 5; taking off 1 and 2 leaves 2, which is two thirds of the way through the third
        // swing.
        float time = Clamp01(progress) * static_cast<float>(swings * (swings + 1)) / 2;
        std::size_t swing = 1;
        // Stopping at the last swing keeps the path index in range even if rounding leaves a
        // little time over.
        for (; swing < swings && time > static_cast<float>(swing); ++swing) {
            time -= static_cast<float>(swing);
        }
        const float share = Evaluate(Ease::OutQuad, time / static_cast<float>(swing));
        (target.*set)(rest + Lerp(path[swing - 1], path[swing], share));
    };
    const auto read = [&target, get] { return (target.*get)(); };
    // The swings are eased one by one above, so the default ease must not bend the progress a
    // second time.
    return Animate(owner, target, duration, read, write).SetEase(Ease::Linear);
}

/// How strong each swing is, from 1 down towards 0.
std::vector<float> FadingSwings(int vibrato, float duration) {
    // Counts the swings, the last one back to rest included, so the list is one shorter than the
    // count. Vibrato 10 over 0.5 seconds gives a count of 5 and the strengths 1, 0.8, 0.6 and 0.4.
    // The minimum of 2 leaves one full push and its return, however short the duration.
    const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * duration), 2);
    std::vector<float> strengths;
    for (int left = count; left > 1; --left) {
        strengths.push_back(static_cast<float>(left) / static_cast<float>(count));
    }
    return strengths;
}

template <class Action>
void ForEachTweenOf(const Owner& target, Action action) {
    const auto& tweens = PerRun<TweenRunner>().tweens;
    // A completion may start new tweens. The count taken beforehand leaves those out, and indexing
    // still works if the list moves in memory as it grows.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->Targets(target)) {
            std::invoke(action, *tweens[i]);
        }
    }
}

} // namespace

// The owner is dereferenced here and must not be null, although it comes as a pointer. The motion
// may be null, as it is for delayed calls and sequences.
Tween Start(const Owner* owner, const Owner& target, float duration, std::unique_ptr<IMotion> motion) {
    auto& tweens = PerRun<TweenRunner>().tweens;
    return Tween(tweens.emplace_back(new RunningTween(*owner, target, duration, std::move(motion))).get());
}

Tween Progress(const Owner* owner, float duration, std::function<void(float)> apply) {
    struct Motion final : IMotion {
        explicit Motion(std::function<void(float)> function) : apply(std::move(function)) {}

        void Apply(float progress) override { apply(progress); }

        std::function<void(float)> apply;
    };
    return Start(owner, *owner, duration, std::make_unique<Motion>(std::move(apply)));
}

// The wait is the duration of a tween without a motion, and the call is its completion. Completing
// the handle therefore makes the call early, while killing it drops the call. The owner is also
// the target, so CompleteAll on the owner reaches it too.
Tween After(const Owner* owner, float seconds, std::function<void()> call) {
    return Start(owner, *owner, seconds, nullptr).IgnoreTimeScale().OnComplete(std::move(call));
}

Tween Sequence(const Owner* owner) {
    // It has no length or motion of its own; what it plays comes from the parts appended to it.
    return Start(owner, *owner, 0, nullptr);
}

Tween Move(const Owner* owner, Transform& target, const Vec3& position, float duration) {
    return To(owner, target, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween MoveX(const Owner* owner, Transform& target, float x, float duration) {
    return MoveAlong(owner, target, &Transform::Position, &Transform::SetPosition, 0, x, duration);
}

Tween MoveY(const Owner* owner, Transform& target, float y, float duration) {
    return MoveAlong(owner, target, &Transform::Position, &Transform::SetPosition, 1, y, duration);
}

Tween LocalMoveX(const Owner* owner, Transform& target, float x, float duration) {
    return MoveAlong(owner, target, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, x, duration);
}

Tween LocalMoveY(const Owner* owner, Transform& target, float y, float duration) {
    return MoveAlong(owner, target, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, y, duration);
}

Tween Scale(const Owner* owner, Transform& target, const Vec3& scale, float duration) {
    // To deduces the type of its setter, which it cannot do from an overloaded name; spelling out
    // Setter picks the version that takes a vector.
    return To(owner, target, &Transform::LocalScale, Setter{&Transform::SetLocalScale}, scale, duration);
}

Tween Scale(const Owner* owner, Transform& target, float scale, float duration) {
    return Scale(owner, target, Vec3(scale), duration);
}

Tween LocalRotate(const Owner* owner, Transform& target, const Vec3& angles, float duration) {
    const auto read = [&target] { return EulerAngles(target.LocalRotation()); };
    return Animate(owner, target, duration, read, [&target, angles](const Vec3& from, float progress) {
        // The difference is wrapped axis by axis: from 350 to 10 degrees it turns by 20, not back
        // by 340.
        const Vec3 turn{DeltaAngle(from.x, angles.x), DeltaAngle(from.y, angles.y), DeltaAngle(from.z, angles.z)};
        target.SetLocalRotation(Euler(from + turn * progress));
    });
}

Tween LocalRotateBy(const Owner* owner, Transform& target, const Vec3& angles, float duration) {
    const auto read = [&target] { return target.LocalRotation(); };
    return Animate(owner, target, duration, read, [&target, angles](const Quat& from, float progress) {
        // The angles are scaled before they become a rotation, so 720 degrees really makes two
        // turns; blending between two quaternions would lose them. Multiplying on the right turns
        // about the target's own axes.
        target.SetLocalRotation(from * Euler(angles * progress));
    });
}

Tween Jump(const Owner* owner, Transform& target, const Vec3& position, float height, int jumps, float duration) {
    const auto read = [&target] { return target.Position(); };
    return Animate(owner, target, duration, read, [=, &target](const Vec3& from, float progress) {
        // The arc runs from 0 to 1 once per jump, and 4 * arc * (1 - arc) peaks at 1 halfway. With
        // two jumps, progress 0.25 gives arc 0.5 and the full height; progress 1 wraps to 0, which
        // lands on the position. The clamp keeps an overshooting ease from starting another hop,
        // while the travel itself may overshoot.
        const float arc = std::fmod(Clamp01(progress) * static_cast<float>(jumps), 1.0f);
        target.SetPosition(LerpUnclamped(from, position, progress) + Up * (4 * height * arc * (1 - arc)));
    });
}

Tween PunchScale(const Owner* owner, Transform& target, const Vec3& offset, float duration, int vibrato,
                 float elasticity) {
    std::vector<Vec3> offsets;
    for (const float strength : FadingSwings(vibrato, duration)) {
        // The size before the push is the index, so odd entries go the opposite way. An offset of
        // 0.2 with five swings and elasticity 0.5 gives 0.2, -0.08, 0.12 and -0.04; elasticity 0
        // returns to rest instead.
        offsets.push_back(offset * strength * (offsets.size() % 2 == 0 ? 1 : -elasticity));
    }
    return Swing(owner, target, &Transform::LocalScale, &Transform::SetLocalScale, std::move(offsets), duration);
}

Tween ShakePosition(const Owner* owner, Transform& target, const Vec3& strength, float duration, int vibrato,
                    float randomness) {
    std::vector<Vec3> offsets;
    float angle = Random::Range(0.0f, 360.0f);
    for (const float fade : FadingSwings(vibrato, duration)) {
        // Half a turn heads straight back across the rest position, and the random part strays
        // from that. With randomness 0 the shake stays on one line.
        angle += 180 + Random::Range(-randomness, randomness);
        const float tilt = Random::Range(-randomness, randomness);
        // Strength multiplies component by component after the rotation, so an axis with strength
        // 0 stays still.
        offsets.push_back(Euler({0, tilt, angle}) * Right * strength * fade);
    }
    return Swing(owner, target, &Transform::LocalPosition, &Transform::SetLocalPosition, std::move(offsets), duration);
}

void CompleteAll(const Owner& target) {
    ForEachTweenOf(target, &RunningTween::Complete);
}

void Reserve(int capacity) {
    // A negative capacity has to be raised to 0 before the cast, which would turn it into an
    // enormous unsigned number.
    PerRun<TweenRunner>().tweens.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
}

} // namespace Host::Tweens
