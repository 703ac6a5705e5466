#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "host/scene/Transform.h"
#include "host/tweens/Tween.h"

/// Starts tweens. The first argument is the owner, usually `this`: a tween ends silently with its owner or its
/// target, and goes on while they are merely inactive. It reads its start value when it begins, after its delay.
namespace Host::Tweens {

/// What a tween does to its target.
class IMotion {
public:
    virtual ~IMotion() = default;
    /// Reads the start value.
    virtual void Begin() {}
    /// The progress is eased, so it may leave [0, 1].
    virtual void Apply(float progress) = 0;
};

Tween Start(const Owner* owner, const Owner& target, float duration, std::unique_ptr<IMotion> motion);

/// Tweens any property of a target: `To(this, *_slider, &Slider::Value, &Slider::SetValue, 1.0f, 0.3f)`.
/// The two accessors may also be functions that take the target first.
template <class Target, class Getter, class Setter, class T>
Tween To(const Owner* owner, Target& target, Getter get, Setter set, T end, float duration) {
    struct Motion final : IMotion {
        Motion(Target& tweened, Getter getter, Setter setter, T endValue)
            : target(tweened), get(getter), set(setter), from(endValue), to(endValue) {}

        void Begin() override { from = std::invoke(get, target); }
        void Apply(float progress) override {
            std::invoke(set, target, progress == 1 ? to : LerpUnclamped(from, to, progress));
        }

        Target& target;
        Getter get;
        Setter set;
        T from;
        T to;
    };
    return Start(owner, target, duration, std::make_unique<Motion>(target, get, set, end));
}

/// Calls back with the eased progress at every step.
Tween Progress(const Owner* owner, float duration, std::function<void(float)> apply);

/// A delayed call. It counts real time, whatever the time scale.
Tween After(const Owner* owner, float seconds, std::function<void()> call);

/// An empty sequence: see Tween::Append. Killing it kills its parts.
Tween Sequence(const Owner* owner);

Tween Move(const Owner* owner, Transform& target, const Vec3& position, float duration);
Tween MoveX(const Owner* owner, Transform& target, float x, float duration);
Tween MoveY(const Owner* owner, Transform& target, float y, float duration);
Tween LocalMoveX(const Owner* owner, Transform& target, float x, float duration);
Tween LocalMoveY(const Owner* owner, Transform& target, float y, float duration);

Tween Scale(const Owner* owner, Transform& target, const Vec3& scale, float duration);
Tween Scale(const Owner* owner, Transform& target, float scale, float duration);

/// To the given Euler angles, by the shortest way.
Tween LocalRotate(const Owner* owner, Transform& target, const Vec3& angles, float duration);
/// By the given Euler angles about the target's own axes, also beyond a full turn.
Tween LocalRotateBy(const Owner* owner, Transform& target, const Vec3& angles, float duration);

/// Hops to a position in arcs of the given height.
Tween Jump(const Owner* owner, Transform& target, const Vec3& position, float height, int jumps, float duration);

/// Pushes the scale by an offset and lets it swing back to rest. Vibrato is the number of swings a second, and
/// elasticity, from 0 to 1, how far they go the opposite way.
Tween PunchScale(const Owner* owner, Transform& target, const Vec3& offset, float duration, int vibrato = 10,
                 float elasticity = 1);

/// Rattles the local position, fading out. Randomness is how many degrees a swing may stray from straight back.
Tween ShakePosition(const Owner* owner, Transform& target, const Vec3& strength, float duration, int vibrato = 10,
                    float randomness = 90);

/// Every tween of one target.
void CompleteAll(const Owner& target);

/// Makes room for this many tweens at once.
void Reserve(int capacity);

} // namespace Host::Tweens
