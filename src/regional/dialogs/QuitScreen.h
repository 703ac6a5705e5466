#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Regional {

/// The game's own exit dialog. Time stands still while it is open, and confirming saves before it leaves.
class QuitScreen final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    /// Does nothing while the dialog is open.
    void OpenPanel();
    /// For testers: switches the material mode on.
    static void RemoveAdsClick();

private:
    void OnCreate() override;

    void Confirm();
    void Stay();

    Host::Ref<Host::Button> _btnSure;
    Host::Ref<Host::Button> _btnStay;
    Host::Ref<Host::Button> _btnClose;
    /// The testers' area, and its one button.
    Host::Ref<Host::Object> _gm;
    Host::Ref<Host::Button> _removeAdsButton;

    ISaveLoadService* _saveLoadService = nullptr;
    bool _isShow = false;
    float _initialTimescale = 1;
};

} // namespace Karvel::Scripts::Regional
