#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Regional {

/// A pop-up over a backdrop.
class BasePanel : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    bool isShow() const { return _isShow; }
    void Display(float size) { SetShown(true, size); }
    void Hide() { SetShown(false, 0); }

private:
    void SetShown(bool isShown, float size);

    Host::Ref<Host::Object> _bg;
    Host::Ref<Host::Transform> _panel;
    bool _isShow = false;
};

/// A panel for testers.
class GMPanel final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Required("panel", _panel); }

    void Display() { _panel->SetActive(true); }
    void Hide() { _panel->SetActive(false); }

private:
    Host::Ref<Host::Object> _panel;
};

/// Lets its object grow in some time after it was enabled.
class DelayDisplayButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Optional("delayTime", _delayTime); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _delayTime = 1;
    Host::Vec3 _fullScale;
    Host::Tween _tween;
};

/// A spinner: it turns its object in the plane of the screen.
class RotateByY final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Optional("speed", _speed); }

private:
    void OnUpdate() override;

    /// Degrees a second.
    float _speed = -60;
};

/// Marks the object that stands for the main scene's loading; it does nothing.
class LoadMainScene final : public Host::Component {};

} // namespace Karvel::Scripts::Regional
