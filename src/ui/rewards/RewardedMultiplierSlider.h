#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class RectTransform;
}

namespace Karvel::Scripts::UI {

/// One stretch of the multiplier bar.
class MultiplierSliderSegment final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    int MultiplierValue() const { return _multiplierValue; }
    /// Whether an anchored x lies on the segment, edges included.
    bool Covers(float x) const;

private:
    Host::Ref<Host::RectTransform> _rectTransform;
    int _multiplierValue = 2;
};

/// The arrow that sweeps to and fro along the multiplier bar.
class MultiplierArrow final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void StartMovement();
    /// Gives the anchored x at which the arrow has stopped.
    float StopMovement();
    void RestartMovement();

private:
    void OnCreate() override;

    Host::Ref<Host::RectTransform> _rectTransform;
    Host::Ref<Host::RectTransform> _endPoint;
    float _moveDuration = 1;
    Host::Ease _moveEase = Host::Ease::InOutSine;
    Host::Tween _moveTween;
    float _initialX = 0;
};

/// The bar of multipliers. Its segments, its arrow and the arrow's end point share one parent.
class RewardedMultiplierSlider final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// Stops the arrow and gives the multiplier under it.
    int GetMultiplier();
    void RestartSlider();

private:
    void OnStart() override;

    std::vector<Host::Ref<MultiplierSliderSegment>> _segments;
    Host::Ref<MultiplierArrow> _multiplierArrow;
};

} // namespace Karvel::Scripts::UI
