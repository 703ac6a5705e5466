#pragma once

#include <string_view>

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class CanvasGroup;
class Text;
} // namespace Host

namespace Karvel::Scripts::Regional {

/// A short message that fades in, drifts upwards and is gone. An empty text says that the advert has not loaded.
class Toast : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    bool isShow() const { return _isShow; }

protected:
    void OnCreate() override;

    void SetText(std::string_view text);
    void Appear(float fadeDuration, float riseDuration, Host::Ease riseEase);
    void FadeTo(float alpha, float duration);
    void Vanish();

private:
    Host::Ref<Host::Text> _tips;
    /// The panel's own, and its first child.
    Host::Ref<Host::CanvasGroup> _group;
    Host::Ref<Host::Object> _bg;
    Host::Vec3 _oriPos;
    bool _isShow = false;
    Host::Tween _fadeTween;
    Host::Tween _riseTween;
    Host::Tween _liftTween;
};

/// The plain toast. A second one in the scene destroys itself.
class TipsPanel final : public Toast {
public:
    static inline Host::Ref<TipsPanel> Instance;

    /// While a toast is showing, only its text changes. `time` is how long the whole rise would take.
    void DisPlay(std::string_view text, float time);

private:
    void OnCreate() override;

    Host::Routine HideSoon();
};

/// The toast with one of two icons. A new message starts it over.
class DiaPanel final : public Toast {
public:
    /// The one created last.
    static inline Host::Ref<DiaPanel> Instance;

    void Describe(Host::Fields& fields) override;

    /// Type 0 shows the icon `sign`, any other `passlel`.
    void DisPlay(std::string_view text, float time, int type);
    void Hide();

private:
    void OnCreate() override;

    Host::Routine HideSoon();

    Host::Ref<Host::Object> _sign;
    Host::Ref<Host::Object> _passlel;
};

} // namespace Karvel::Scripts::Regional
