/*
 * Runs the life of an advert offer, from appearing to shrinking away. Enabling resets the button
 * and checks for an advert; a click shows it, and the outcome goes to the derived class before the
 * button leaves.
 */
#include "ui/offers/AdvertOfferButton.h"

#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "services/publisher/IAdvertisingService.h"
#include "ui/Adverts.h"

namespace Karvel::Scripts::UI::BoostsUI {
namespace {

constexpr float ShrinkDuration = 0.5f;

} // namespace

void AdvertOfferButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
}

void AdvertOfferButton::OnCreate() {
    _button->Clicked.Add(this, &AdvertOfferButton::OnClick);
}

void AdvertOfferButton::OnEnable() {
    // The last use left the scale at 0 and the button disabled, so both are restored.
    GetTransform().SetLocalScale(1);
    _button->SetInteractable(true);
    if (!CanOfferAdvert(Placement())) {
        GetObject().SetActive(false);
    }
}

void AdvertOfferButton::OnClick() {
    // Keeps a second click from asking for another advert.
    _button->SetInteractable(false);
    _advertisingService->ShowRewardedAd(
        Placement(), {this, [this](bool isGranted) {
                          OnAdvertClosed(isGranted);
                          _scaleTween.Replace(Host::Tweens::Scale(this, GetTransform(), 0, ShrinkDuration)
                                                  .SetEase(Host::Ease::InBack)
                                                  .OnComplete([this] { GetObject().SetActive(false); }));
                      }});
}

} // namespace Karvel::Scripts::UI::BoostsUI
