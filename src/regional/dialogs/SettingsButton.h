#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Regional {

class SettingsPanel;

/// The gear, which turns as it opens and closes the settings.
class SettingsButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    void OnClick();

    Host::Ref<Host::Button> _button;
    Host::Ref<Host::Transform> _iconRectTransform;
    Host::Ref<SettingsPanel> _settingsPanel;
    Host::Tween _rotateTween;
};

} // namespace Karvel::Scripts::Regional
