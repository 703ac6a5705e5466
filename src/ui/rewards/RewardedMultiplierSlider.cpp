/*
 * Runs an arrow back and forth along a bar and turns the place where it stops into a multiplier.
 * The slider starts the arrow, stops it when asked for the result, and looks for the segment under
 * its x. Reading the multiplier therefore ends the sweep until the slider is restarted.
 */
#include "ui/rewards/RewardedMultiplierSlider.h"

#include <algorithm>

#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::UI {
namespace {

// Used when the arrow stops where no segment covers it, so a result is still given.
constexpr int MultiplierBetweenSegments = 2;

} // namespace

void MultiplierSliderSegment::Describe(Host::Fields& fields) {
    fields.Required("rectTransform", _rectTransform);
    fields.Optional("multiplierValue", _multiplierValue);
}

bool MultiplierSliderSegment::Covers(float x) const {
    // The anchored x is taken as the middle, which needs a horizontally centred pivot. A segment
    // at 50 with width 40 covers 30 to 70.
    const float middle = _rectTransform->AnchoredPosition().x;
    const float halfWidth = _rectTransform->SizeDelta().x / 2;
    return middle - halfWidth <= x && x <= middle + halfWidth;
}

void MultiplierArrow::Describe(Host::Fields& fields) {
    fields.Required("rectTransform", _rectTransform);
    fields.Required("endPoint", _endPoint);
    fields.Optional("moveDuration", _moveDuration);
    fields.Optional("moveEase", _moveEase);
}

void MultiplierArrow::OnCreate() {
    // Kept before any sweep has moved the arrow, as the place to restart from.
    _initialX = _rectTransform->AnchoredPosition().x;
}

void MultiplierArrow::StartMovement() {
    _moveTween.Replace(
        Host::Tweens::AnchoredMoveX(this, *_rectTransform, _endPoint->AnchoredPosition().x, _moveDuration)
            .SetEase(_moveEase)
            .SetLoops(Host::Tween::Forever, Host::LoopType::Yoyo));
}

float MultiplierArrow::StopMovement() {
    _moveTween.Kill();
    return _rectTransform->AnchoredPosition().x;
}

void MultiplierArrow::RestartMovement() {
    // The sweep runs from the arrow's current x to the end point, so starting it where the arrow
    // stopped would shorten its range.
    _rectTransform->SetAnchoredPosition({_initialX, _rectTransform->AnchoredPosition().y});
    StartMovement();
}

void RewardedMultiplierSlider::Describe(Host::Fields& fields) {
    fields.Required("segments", _segments);
    fields.Required("multiplierArrow", _multiplierArrow);
}

void RewardedMultiplierSlider::OnStart() {
    _multiplierArrow->StartMovement();
}

int RewardedMultiplierSlider::GetMultiplier() {
    const float x = _multiplierArrow->StopMovement();
    // Edges are inclusive, so on an edge shared by two segments the one listed first wins.
    const auto segment = std::ranges::find_if(_segments, [x](const auto& candidate) { return candidate->Covers(x); });
    return segment == _segments.end() ? MultiplierBetweenSegments : (*segment)->MultiplierValue();
}

void RewardedMultiplierSlider::RestartSlider() {
    _multiplierArrow->RestartMovement();
}

} // namespace Karvel::Scripts::UI
