/*
 * Declares a steering hint that polls the input on each update and animates its own scale, with
 * one tween shared by showing and hiding.
 */
#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::UI {

/// The steering hint, for a player who has not steered yet.
class TutorialInfinity final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService, ISaveLoadService& saveLoadService);

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnUpdate() override;
    Host::Routine ShowIfNoInput();

    // In seconds, and used from level 1 on; below that there is no wait.
    float _delayToShowIfNoInput = 2;
    IInputService* _inputService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    Host::Tween _scaleTween;
    // Stays set once input is seen, even if that comes before the hint is shown.
    bool _wasHiddenByInput = false;
};

} // namespace Karvel::Scripts::UI
