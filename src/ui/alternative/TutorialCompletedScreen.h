#pragma once

#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"
#include "ui/screens/UIScreen.h"

namespace Karvel::Scripts::NewGame::NewUI {

/// Congratulates the player on the tutorial, and reports a moment later that it is done.
class TutorialCompletedScreen final : public UI::UIScreen {
public:
    void Describe(Host::Fields& fields) override;

    Host::Event<> OnFinished;

private:
    void OnEnable() override;

    float _delayToClose = 2;
    Host::Ref<Joystick> _joystick;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::NewGame::NewUI
