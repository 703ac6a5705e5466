#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class TweenAnimation;
}

namespace Karvel::Scripts::UI {

/// Plays authored animations together, forwards or backwards, and reports when the longest has had time to end.
class AnimationsPlayer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Play(Host::Callback<> onComplete = {});
    void PlayReverse(Host::Callback<> onComplete = {});
    /// Runs now the completion that is still awaited, if there is one.
    void CompletePending();

private:
    void OnLoaded() override;
    void ReportAfter(float seconds, Host::Callback<> onComplete);

    std::vector<Host::Ref<Host::TweenAnimation>> _animations;
    float _longestDuration = 0;
    float _longestReverseDuration = 0;
    Host::Tween _callbackDelayTween;
};

} // namespace Karvel::Scripts::UI
