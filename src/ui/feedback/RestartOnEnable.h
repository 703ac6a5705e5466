#pragma once

#include "host/Host.h"
#include "host/tweens/TweenAnimation.h"

namespace Karvel::Scripts::UI {

/// Plays an authored animation from its start every time the object appears.
class RestartOnEnable final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Required("animation", _animation); }

private:
    void OnEnable() override { _animation->Restart(); }

    Host::Ref<Host::TweenAnimation> _animation;
};

} // namespace Karvel::Scripts::UI
