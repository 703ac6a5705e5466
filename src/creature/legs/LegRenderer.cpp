/*
 * Keeps one visible fraction per limb, which a routine moves towards 1 or 0 while the late update
 * redraws the line from it. A show or hide first passes the call to the sub-legs, then ends the
 * motion under way, and then starts its own routine. What is to follow a motion is held in a
 * member, so that it can run whether the routine reaches its end or is cut short by the next call.
 * The wobble is a cross-fade between the previous and the current setting, both of which are read
 * every frame.
 */
#include "creature/legs/LegRenderer.h"

#include "creature/body/Creature.h"
#include "creature/legs/Leg.h"
#include "creature/legs/LegAnimationSetting.h"
#include "host/render/LineRenderer.h"
#include "host/render/ParticleSystem.h"
#include "world/audio/ISfxPlayer.h"

namespace Karvel::Scripts::Game::Player {

namespace {
/// Anything shorter happens at once.
constexpr float MinDuration = 0.001f;
constexpr float StepVolume = 0.6f;
/// A creature that bought speed steps a leg every frame, and each of its steps heard would patter; six steps a second
/// still sound like walking.
constexpr float MinStepSoundInterval = 0.17f;
} // namespace

void LegRenderer::Describe(Host::Fields& fields) {
    fields.Required("startPoint", _startPoint);
    fields.Required("endPoint", _endPoint);
    fields.Optional("resolution", _resolution);
    fields.Required("lineRenderer", _lineRenderer);
    fields.Optional("splashVfx", _splashVfx);
    fields.Required("leg", _leg);
    fields.Optional("maxT", _maxT);
    fields.Required("idleAnimationSetting", _idleAnimationSetting);
    fields.Required("showAnimationSetting", _showAnimationSetting);
    fields.Optional("subLegs", _subLegs);
    fields.Optional("useLocalShowHideDuration", _useLocalShowHideDuration);
    fields.Optional("showDuration", _showDuration);
    fields.Optional("hideDuration", _hideDuration);
    fields.Optional("shouldPlaySound", _shouldPlaySound);
}

void LegRenderer::OnLoaded() {
    // Both pointers must be set before the first late update reads them; being equal, they show no
    // fade.
    _previousAnimationSetting = _idleAnimationSetting;
    _currentAnimationSetting = _idleAnimationSetting;
}

void LegRenderer::OnLateUpdate() {
    // The lower bound keeps a transition of zero from dividing by zero.
    const float fadeDuration = std::max(_currentAnimationSetting->TransitionDurationToThis(), MinDuration);
    _animationTransitionBlend = Host::Clamp01(_animationTransitionBlend + Host::Time::DeltaTime() / fadeDuration);

    const Host::Vec3 hip = _startPoint->Position();
    const Host::Vec3 foot = _endPoint->Position();
    const Host::Vec3 wobbleScale{1, _leg->GetCreature().CurrentSettings().AnimationYMultiplier(), 1};
    // The fraction sets how many points there are, not how they are spaced: at a resolution of
    // 0.1, a fraction of 0.5 gives 5 points, at 0 to 0.4 of the way, and a hidden limb gives none.
    const int count = Host::RoundToInt(_maxT / _resolution);
    _lineRenderer->SetPointCount(count);
    for (int i = 0; i < count; ++i) {
        // Offsets are looked up by the point's index, and an index beyond the samples gets no
        // wobble.
        const Host::Vec3 wobble = Host::Lerp(_previousAnimationSetting->OffsetAt(i),
                                             _currentAnimationSetting->OffsetAt(i), _animationTransitionBlend);
        _lineRenderer->SetPoint(i, Host::Lerp(hip, foot, static_cast<float>(i) * _resolution) + wobble * wobbleScale);
    }
}

float LegRenderer::ShowDuration() const {
    return _useLocalShowHideDuration ? _showDuration : _leg->GetCreature().CurrentSettings().LegShowDuration();
}

float LegRenderer::HideDuration() const {
    return _useLocalShowHideDuration ? _hideDuration : _leg->GetCreature().CurrentSettings().LegHideDuration();
}

void LegRenderer::ShowLeg(Host::Callback<> onComplete, float pace) {
    for (const auto& subLeg : _subLegs) {
        // Sub-legs get no callback, so the caller hears once, from this limb.
        subLeg->ShowLeg({}, pace);
    }
    if (const float now = Host::Time::Now(); _shouldPlaySound && now - _lastStepSoundTime >= MinStepSoundInterval) {
        _lastStepSoundTime = now;
        _leg->GetCreature().SfxPlayer().Play(World::AudioClipType::CreatureStep, StepVolume);
    }
    // A duration of 0.4 at pace 2 becomes 0.2; the pace must not be zero.
    Show(ShowDuration() / pace, std::move(onComplete));
}

void LegRenderer::ShowLegWithDuration(float duration, Host::Callback<> onComplete) {
    for (const auto& subLeg : _subLegs) {
        subLeg->ShowLegWithDuration(duration);
    }
    Show(duration, std::move(onComplete));
}

void LegRenderer::Show(float duration, Host::Callback<> onComplete) {
    // Has to come before the change of wobble: completing the old motion may switch to idle, which
    // would replace the show wobble.
    Interrupt();
    SetAnimationSetting(*_showAnimationSetting);
    Run(Animate(1, duration, 0, {Ending::SplashAndIdle, std::move(onComplete)}));
}

void LegRenderer::HideLeg(Host::Callback<> onComplete, float pace) {
    for (const auto& subLeg : _subLegs) {
        subLeg->HideLeg({}, pace);
    }
    Interrupt();
    Run(Animate(0, HideDuration() / pace, 0, {Ending::Nothing, std::move(onComplete)}));
}

void LegRenderer::HideLegWithDuration(float duration, float delay, Host::Callback<> onComplete) {
    for (const auto& subLeg : _subLegs) {
        subLeg->HideLegWithDuration(duration, delay);
    }
    Interrupt();
    // The show wobble starts to fade in now, even if the drawing in waits for the delay.
    SetAnimationSetting(*_showAnimationSetting);
    Run(Animate(0, duration, delay, {Ending::Idle, std::move(onComplete)}));
}

void LegRenderer::ChangeMaterial(Host::Material* material) {
    _lineRenderer->SetSharedMaterial(material);
    for (const auto& subLeg : _subLegs) {
        // Passes on through sub-legs of sub-legs, so a limb must never be found below itself.
        subLeg->ChangeMaterial(material);
    }
}

void LegRenderer::SetWidthMultiplier(float multiplier) {
    _lineRenderer->SetWidthMultiplier(multiplier);
    for (const auto& subLeg : _subLegs) {
        subLeg->SetWidthMultiplier(multiplier);
    }
}

void LegRenderer::SetAnimationSetting(const LegAnimationSetting& setting) {
    // Only the address is kept, so the setting must outlive its use here, as both the current and
    // the previous one.
    _previousAnimationSetting = std::exchange(_currentAnimationSetting, &setting);
    _animationTransitionBlend = 0;
}

void LegRenderer::Interrupt() {
    // A completion may start the next motion, which is then interrupted in its turn.
    do {
        // The visible fraction stays where the stopped routine left it, and the next motion goes
        // on from there.
        _hideShowCoroutine.Stop();
        Complete();
    } while (_hideShowCompleteAction.callback);
}

void LegRenderer::Run(Host::Routine routine) {
    // One that is over at once must not displace what its completion has started.
    if (const auto started = Host::StartRoutine(this, std::move(routine)); started.IsRunning()) {
        // Interrupt's loop ends once no callback is pending, so a motion without one, started by a
        // completion, may still be running here.
        _hideShowCoroutine.Stop();
        _hideShowCoroutine = started;
    }
}

Host::Routine LegRenderer::Animate(float toT, float duration, float delay, Completion completion) {
    if (delay > 0) {
        co_await Host::Wait(delay);
    }
    // Held in the member so that Interrupt can run it after stopping this routine.
    _hideShowCompleteAction = std::move(completion);
    while (duration >= MinDuration) {
        // The speed is that of a full draw, whatever the start: with a duration of 0.4, a frame of
        // 0.02 moves the fraction by 0.05, and going from 0.5 to 0 takes about 0.2.
        const float step = Host::Time::DeltaTime() / duration;
        // The last, shorter stretch is left to the assignment below, so the fraction neither
        // overshoots nor swings about its target.
        if (std::abs(toT - _maxT) < step) {
            break;
        }
        _maxT += std::copysign(step, toT - _maxT);
        co_await Host::NextFrame();
    }
    _maxT = toT;
    Complete();
}

void LegRenderer::Complete() {
    // Emptied before anything runs, so a completion runs once, and a motion started by the
    // callback can store its own.
    const Completion completion = std::exchange(_hideShowCompleteAction, {});
    if (completion.ending == Ending::SplashAndIdle) {
        PlaySplash();
    }
    if (completion.ending != Ending::Nothing) {
        // Comes before the callback, so that a wobble chosen there is not replaced by idle.
        SetAnimationSetting(*_idleAnimationSetting);
    }
    completion.callback();
}

void LegRenderer::PlaySplash() {
    // The points are those of the last redraw; without any there is no last point to splash at.
    if (GetObject().ActiveInHierarchy() && _splashVfx && _lineRenderer->PointCount() > 0) {
        _splashVfx->GetTransform().SetPositionAndRotation(_lineRenderer->Points().back(),
                                                          Host::FromToRotation(Host::Up, _leg->EndPointNormal()));
        _splashVfx->Play();
    }
}

} // namespace Karvel::Scripts::Game::Player
