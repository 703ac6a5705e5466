/*
 * Turns two sets of three curves into tables of offsets, then blends these into the table that
 * limbs read. Sample has to run before Blend, which does nothing while that table is empty.
 */
#include "creature/legs/LegAnimationSetting.h"

namespace Karvel::Scripts::Game::Player {

void LegAnimationSetting::Describe(Host::Fields& fields) {
    fields.Required("xWobbleEaseFirst", _xWobbleEaseFirst);
    fields.Required("xWobbleEaseSecond", _xWobbleEaseSecond);
    fields.Required("yWobbleEaseFirst", _yWobbleEaseFirst);
    fields.Required("yWobbleEaseSecond", _yWobbleEaseSecond);
    fields.Required("zWobbleEaseFirst", _zWobbleEaseFirst);
    fields.Required("zWobbleEaseSecond", _zWobbleEaseSecond);
    fields.Optional("animationWobbleSpeed", _animationWobbleSpeed);
    fields.Optional("transitionDurationToThis", _transitionDurationToThis);
}

void LegAnimationSetting::Sample(float resolution) {
    _firstEvaluated.clear();
    _secondEvaluated.clear();
    // A resolution of 0.05 gives 20 samples, at 0, 0.05 and so on up to 0.95; it must be above
    // zero.
    for (int i = 0; i < Host::RoundToInt(1 / resolution); ++i) {
        const float t = static_cast<float>(i) * resolution;
        _firstEvaluated.emplace_back(_xWobbleEaseFirst.Evaluate(t), _yWobbleEaseFirst.Evaluate(t),
                                     _zWobbleEaseFirst.Evaluate(t));
        _secondEvaluated.emplace_back(_xWobbleEaseSecond.Evaluate(t), _yWobbleEaseSecond.Evaluate(t),
                                      _zWobbleEaseSecond.Evaluate(t));
    }
    // Gives the blended table its size, and the first shape until Blend runs.
    _lerped = _firstEvaluated;
}

void LegAnimationSetting::Blend(float time) {
    // The cosine eases both ends: at speed 1 the swing is 0 at time 0, 0.5 at 0.5, 1 at 1, and 0
    // again at 2.
    const float swing = (1 - std::cos(time * _animationWobbleSpeed * Host::Pi)) / 2;
    for (std::size_t i = 0; i < _lerped.size(); ++i) {
        _lerped[i] = Host::LerpUnclamped(_firstEvaluated[i], _secondEvaluated[i], swing);
    }
}

} // namespace Karvel::Scripts::Game::Player
