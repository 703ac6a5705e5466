#pragma once

#include <vector>

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// How a limb wobbles: two shapes, each a curve of offsets along it for every world axis, between which it swings.
/// All limbs that share a setting swing in step.
class LegAnimationSetting final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    float TransitionDurationToThis() const { return _transitionDurationToThis; }
    /// This frame's offset of a limb's point; none beyond the samples.
    Host::Vec3 OffsetAt(std::size_t point) const { return point < _lerped.size() ? _lerped[point] : Host::Zero; }

    void Sample(float resolution);
    void Blend(float time);

private:
    Host::Curve _xWobbleEaseFirst;
    Host::Curve _xWobbleEaseSecond;
    Host::Curve _yWobbleEaseFirst;
    Host::Curve _yWobbleEaseSecond;
    Host::Curve _zWobbleEaseFirst;
    Host::Curve _zWobbleEaseSecond;
    /// Swings from one shape to the other per second.
    float _animationWobbleSpeed = 1;
    float _transitionDurationToThis = 0.3f;

    std::vector<Host::Vec3> _firstEvaluated;
    std::vector<Host::Vec3> _secondEvaluated;
    std::vector<Host::Vec3> _lerped;
};

} // namespace Karvel::Scripts::Game::Player
