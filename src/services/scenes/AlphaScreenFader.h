#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/scenes/IScreenFader.h"

namespace Host {
class Image;
}

namespace Karvel::Scripts::Services::ScreenFading {

/// A curtain that fades one image in and out. Its object is inactive whenever nothing of it shows.
class AlphaScreenFader final : public Host::Component, public IScreenFader {
public:
    void Describe(Host::Fields& fields) override;

    void ShowCurtainImmediate() override;
    void ShowCurtain(Host::Callback<> onComplete) override;
    void HideCurtainImmediate() override;
    void HideCurtain(Host::Callback<> onComplete) override;

private:
    void OnCreate() override { HideCurtainImmediate(); }
    /// Whoever waits for a fade in is not left waiting.
    void OnDestroy() override { EndStoredFade(); }

    /// Completes a running fade in, so that whoever waits for it is not left waiting.
    void EndStoredFade() { std::exchange(_fadeTween, {}).Complete(); }
    void JumpTo(float alpha);
    Host::Tween Fade(float alpha, float duration);

    Host::Ref<Host::Image> _fadeImage;
    float _fadeDuration = 0.5f;
    Host::Ease _fadeOutEase = Host::Ease::Linear;
    Host::Ease _fadeInEase = Host::Ease::Linear;
    Host::Tween _fadeTween;
};

} // namespace Karvel::Scripts::Services::ScreenFading
