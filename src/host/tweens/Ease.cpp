#include "host/tweens/Ease.h"

#include "host/math/Math.h"

namespace Host {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Overshoot(float t) {
    // Backs up by a tenth of the way.
    constexpr float Amount = 1.70158f;
    return t * t * ((Amount + 1) * t - Amount);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

} // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0 || time >= 1 || ease == Ease::Linear) {
        return Clamp01(time);
    }
    // After Linear the enumerators come in threes: the shape as it is, mirrored, and both joined.
    constexpr Shape Shapes[]{Sine, Quad, Expo, Overshoot, Elastic};
    const int index = static_cast<int>(ease) - 1;
    const Shape shape = Shapes[index / 3];
    switch (index % 3) {
    case 0:
        return shape(time);
    case 1:
        return 1 - shape(1 - time);
    default:
        return time < 0.5f ? shape(2 * time) / 2 : 1 - shape(2 - 2 * time) / 2;
    }
}

} // namespace Host
