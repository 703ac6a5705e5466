/*
 * Declares the fever bar, which reaches FeverMode through the creature given to Construct. That
 * call must come before OnCreate and OnStart, as both use the creature unchecked.
 */
#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Image;
}

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::UI::FeverModeUI {

/// The fever bar. It grows restless as it fills, and drains while the fever lasts.
class FeverModeSlider final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::Player::Creature& creature) { _creature = &creature; }

private:
    void OnCreate() override;
    void OnStart() override;

    void OnProgressChanged(float progress);
    void OnFeverStart(float duration);
    void OnFeverEnd();

    void PulseIfNearlyFull(float progress);
    void Pulse(float scale, float duration);
    // Every animated fill goes through here, so a new one takes the place of the last.
    Host::Tween FillTo(float fraction, float duration);

    Host::Ref<Host::Image> _fillImage;
    Host::Ref<Host::Image> _frameImage;
    Host::Ref<Host::Transform> _feverText;
    Host::Ref<Host::Transform> _sliderTransform;
    // Both limits are fractions of a full bar, and these defaults stand when the optional fields
    // are absent.
    float _minProgressToStartPulsing = 0.7f;
    float _minProgressToShakeText = 0.6f;
    Game::Player::Creature* _creature = nullptr;
    Host::Tween _fillTween;
    Host::Tween _frameTween;
    Host::Tween _textShakeTween;
    // Shared by the nearly full pulse, the fever pulse and the settling afterwards, since all
    // three move the same scale.
    Host::Tween _pulseTween;
};

} // namespace Karvel::Scripts::UI::FeverModeUI
