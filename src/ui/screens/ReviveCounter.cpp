/*
 * Counts down each frame from the configured duration and raises one event when the time is used
 * up.
 */
#include "ui/screens/ReviveCounter.h"

#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float NoTimeLeft = 0.001f;

} // namespace

void ReviveCounter::Describe(Host::Fields& fields) {
    fields.Required("fillImage", _fillImage);
    fields.Required("timeText", _timeText);
    fields.Optional("countDownDuration", _countDownDuration);
}

void ReviveCounter::OnEnable() {
    _timeLeft = _countDownDuration;
    _fillImage->SetFillAmount(1);
    ShowTimeLeft();
}

void ReviveCounter::OnUpdate() {
    // Zero marks an expired countdown, which keeps the event from being raised again until the
    // next enable.
    if (_timeLeft <= 0) {
        return;
    }
    _timeLeft -= Host::Time::DeltaTime();
    if (_timeLeft < NoTimeLeft) {
        _timeLeft = 0;
        TimeExpired.Raise();
    }
    ShowTimeLeft();
    _fillImage->SetFillAmount(_timeLeft / _countDownDuration);
}

void ReviveCounter::ShowTimeLeft() {
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only on expiry.
    _timeText->SetNumber(static_cast<int>(std::ceil(_timeLeft)));
}

} // namespace Karvel::Scripts::UI
