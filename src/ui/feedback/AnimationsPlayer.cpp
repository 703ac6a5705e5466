/*
 * Starts a set of animations together and uses one timer, set to the longest of them, to report
 * the end.
 */
#include "ui/feedback/AnimationsPlayer.h"

#include "host/tweens/TweenAnimation.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::UI {

void AnimationsPlayer::Describe(Host::Fields& fields) {
    fields.Optional("animations", _animations);
}

void AnimationsPlayer::OnLoaded() {
    for (const auto& animation : _animations) {
        // The delay counts forwards but not in reverse. Take 0.5 s after a delay of 0.2 s, and 0.6
        // s with none: Play reports after 0.7 s, PlayReverse after 0.6 s.
        _longestDuration = std::max(_longestDuration, animation->Duration() + animation->Delay());
        _longestReverseDuration = std::max(_longestReverseDuration, animation->Duration());
    }
}

void AnimationsPlayer::Play(Host::Callback<> onComplete) {
    for (const auto& animation : _animations) {
        animation->Restart();
    }
    ReportAfter(_longestDuration, std::move(onComplete));
}

void AnimationsPlayer::PlayReverse(Host::Callback<> onComplete) {
    for (const auto& animation : _animations) {
        animation->PlayBackwards();
    }
    ReportAfter(_longestReverseDuration, std::move(onComplete));
}

void AnimationsPlayer::CompletePending() {
    _callbackDelayTween.Complete();
}

void AnimationsPlayer::ReportAfter(float seconds, Host::Callback<> onComplete) {
    // An earlier completion still waiting is run before its timer is overwritten, so its caller is
    // not left without an answer.
    CompletePending();
    _callbackDelayTween = Host::Tweens::After(this, seconds, std::move(onComplete));
}

} // namespace Karvel::Scripts::UI
