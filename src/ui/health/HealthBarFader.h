#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class CanvasGroup;
}

namespace Karvel::Scripts::UI::HealthSliderSystem {

/// Fades a health bar in and out, and takes it away a while after the last change.
class HealthBarFader : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    virtual void Hide();

protected:
    void SetAlpha(float alpha);
    void FadeTo(float alpha, float delay = 0);
    /// The bar goes sooner when the change has left nothing to show.
    void HideLater(float valueLeft);

private:
    Host::Ref<Host::CanvasGroup> _canvasGroup;
    float _delayToHide = 3;
    Host::Tween _fadeTween;
    Host::Tween _hideDelayTween;
};

} // namespace Karvel::Scripts::UI::HealthSliderSystem
