#pragma once

namespace Host {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// 0 at time 0 and 1 at time 1; the back and elastic curves overshoot in between.
float Evaluate(Ease ease, float time);

} // namespace Host
