#pragma once

#include <string_view>

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::UI::BoostsUI {

/// A button that trades one rewarded advert for something. It shows only while the advert is ready, and leaves once it
/// has been pressed, whatever came of it.
class AdvertOfferButton : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

protected:
    void OnCreate() override;

    IAdvertisingService* _advertisingService = nullptr;

private:
    void OnEnable() override;
    void OnClick();

    virtual std::string_view Placement() const = 0;
    virtual void OnAdvertClosed(bool isGranted) = 0;

    Host::Ref<Host::Button> _button;
    Host::Tween _scaleTween;
};

} // namespace Karvel::Scripts::UI::BoostsUI
