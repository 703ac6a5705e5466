#pragma once

#include <optional>

#include "host/Host.h"

namespace Host {

class Button;
class Image;
class Text;

/// A full-screen page of the local kit. The game is paused below it, so the kit steps it by the wall clock.
class KitPage : public Component {
public:
    /// Accepted: the countdown ran out, or the confirm button was pressed.
    enum class Outcome { Accepted, Dismissed };

    void Describe(Fields& fields) override;

    void SetCaption(std::string_view caption);
    /// Gives the outcome from the step after the one in which the page ended, so that the touch or key that ended it
    /// is over before the game resumes.
    std::optional<Outcome> Step();

private:
    void OnCreate() override;
    void ShowCountdown();

    Ref<Button> _closeButton;
    Ref<Button> _confirmButton;
    Ref<Text> _caption;
    /// In seconds; 0 for a page that stays.
    float _countdown = 0;
    Ref<Text> _countdownText;
    Ref<Image> _countdownRing;
    float _elapsed = 0;
    std::optional<Outcome> _outcome;
};

} // namespace Host
