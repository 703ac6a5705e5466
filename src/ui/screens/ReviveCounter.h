#pragma once

#include "host/Host.h"

namespace Host {
class Image;
class Text;
} // namespace Host

namespace Karvel::Scripts::UI {

/// A countdown in game time, shown as whole seconds and a draining ring. It starts afresh whenever it is enabled.
class ReviveCounter final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    Host::Event<> TimeExpired;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowTimeLeft();

    Host::Ref<Host::Image> _fillImage;
    Host::Ref<Host::Text> _timeText;
    float _countDownDuration = 5;
    float _timeLeft = 0;
};

} // namespace Karvel::Scripts::UI
