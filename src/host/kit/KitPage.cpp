/*
 * Runs a page until it has an outcome, which comes from its buttons, the Escape key or a countdown
 * that runs out. The owner of the page calls Step repeatedly and gets nothing until the outcome is
 * there.
 */
#include "host/kit/KitPage.h"

#include "host/platform/Input.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace Host {

void KitPage::Describe(Fields& fields) {
    fields.Required("closeButton", _closeButton);
    fields.Optional("confirmButton", _confirmButton);
    fields.Optional("caption", _caption);
    if (fields.Optional("countdown", _countdown)) {
        fields.Required("countdownText", _countdownText);
        fields.Required("countdownRing", _countdownRing);
    }
}

void KitPage::SetCaption(std::string_view caption) {
    if (_caption) {
        _caption->SetText(caption);
    }
}

std::optional<KitPage::Outcome> KitPage::Step() {
    // An outcome that this call finds below is handed over by the next one.
    if (_outcome) {
        return _outcome;
    }
    // Wall time, because it also moves while the game is paused.
    _elapsed += Time::WallDeltaTime();
    ShowCountdown();
    if (_countdown > 0 && _elapsed >= _countdown) {
        _outcome = Outcome::Accepted;
    } else if (Input::WentDown(Key::Escape)) {
        _outcome = Outcome::Dismissed;
    }
    return std::nullopt;
}

void KitPage::OnCreate() {
    // Closing doesn't replace an outcome already reached, whereas confirming does.
    _closeButton->Clicked.Add(this, [this] { _outcome = _outcome.value_or(Outcome::Dismissed); });
    if (_confirmButton) {
        _confirmButton->Clicked.Add(this, [this] { _outcome = Outcome::Accepted; });
    }
    ShowCountdown();
}

void KitPage::ShowCountdown() {
    if (_countdown > 0) {
        const float left = std::max(_countdown - _elapsed, 0.0f);
        // Rounded up, so zero appears only at the end: with 3.8 of 5 s left the text shows 4 and
        // the ring is filled to 0.76.
        _countdownText->SetNumber(static_cast<int>(std::ceil(left)));
        _countdownRing->SetFillAmount(left / _countdown);
    }
}

} // namespace Host
