#pragma once

#include <limits>
#include <span>
#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Draws a limb as a wobbling line from hip to foot, and draws it out and in. Its sub-legs do as it does.
/// A show or hide that is interrupted by another still completes.
class LegRenderer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    std::span<const Host::Ref<LegRenderer>> SubLegs() const { return _subLegs; }
    float HideDuration() const;
    /// How far the line is drawn out: 0 hidden, 1 out to the foot.
    float VisibleFraction() const { return _maxT; }

    /// A pace above 1 draws the limb out and in as much faster.
    void ShowLeg(Host::Callback<> onComplete = {}, float pace = 1);
    void HideLeg(Host::Callback<> onComplete = {}, float pace = 1);
    void ShowLegWithDuration(float duration, Host::Callback<> onComplete = {});
    void HideLegWithDuration(float duration, float delay, Host::Callback<> onComplete = {});

    void ChangeMaterial(Host::Material* material);
    void SetWidthMultiplier(float multiplier);
    /// Cross-fades to another wobble.
    void SetAnimationSetting(const LegAnimationSetting& setting);

private:
    /// What follows a show or hide, before its caller hears of it.
    enum class Ending { Nothing, Idle, SplashAndIdle };

    struct Completion {
        Ending ending = Ending::Nothing;
        Host::Callback<> callback;
    };

    void OnLoaded() override;
    void OnLateUpdate() override;

    float ShowDuration() const;
    void Show(float duration, Host::Callback<> onComplete);
    void Interrupt();
    void Run(Host::Routine routine);
    Host::Routine Animate(float toT, float duration, float delay, Completion completion);
    void Complete();
    void PlaySplash();

    Host::Ref<Host::Transform> _startPoint;
    Host::Ref<Host::Transform> _endPoint;
    float _resolution = 0.1f;
    Host::Ref<Host::LineRenderer> _lineRenderer;
    Host::Ref<Host::ParticleSystem> _splashVfx;
    Host::Ref<Leg> _leg;
    /// The visible fraction of the limb.
    float _maxT = 1;
    const LegAnimationSetting* _idleAnimationSetting = nullptr;
    const LegAnimationSetting* _showAnimationSetting = nullptr;
    std::vector<Host::Ref<LegRenderer>> _subLegs;
    bool _useLocalShowHideDuration = false;
    float _showDuration = 0.4f;
    float _hideDuration = 0.4f;
    bool _shouldPlaySound = false;
    float _lastStepSoundTime = -std::numeric_limits<float>::infinity();

    const LegAnimationSetting* _previousAnimationSetting = nullptr;
    const LegAnimationSetting* _currentAnimationSetting = nullptr;
    float _animationTransitionBlend = 1;
    Host::RoutineHandle _hideShowCoroutine;
    Completion _hideShowCompleteAction;
};

} // namespace Karvel::Scripts::Game::Player
