/*
 * Runs the exit dialog: OpenPanel shows it, swaps the menu's push advert for the dialog's own
 * adverts and freezes time. From there Stay undoes those steps and returns to the game, while
 * Confirm saves and leaves the application. The open flag and the remembered time scale tie the
 * two ends together.
 */
#include "regional/dialogs/QuitScreen.h"

#include "host/kit/Kits.h"
#include "host/widgets/Button.h"
#include "regional/ads/VeskAdsManager.h"
#include "regional/ads/VeskPushItem.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Regional {

void QuitScreen::Describe(Host::Fields& fields) {
    fields.Required("btn_sure", _btnSure);
    fields.Required("btn_stay", _btnStay);
    fields.Required("btn_close", _btnClose);
    fields.Optional("GM", _gm);
    fields.Optional("removeAdsButton", _removeAdsButton);
}

void QuitScreen::OpenPanel() {
    // A second opening would remember the frozen scale 0 as the initial one, and Stay would then
    // leave the game standing still.
    if (_isShow) {
        return;
    }
    if (_gm) {
        _gm->SetActive(VeskAdsManager::IsTest() || VeskAdsManager::sucaiPackage());
    }
    GetObject().SetActive(true);
    _isShow = true;

    VeskPushItem::HideCurrentVeskPushItem();
    VeskAdsManager::Instance->ShowAds_Portrait();
    VeskAdsManager::Instance->OpenPlaqueAds(AdsName::exit_game);
    // Read before time is frozen, so a game that ran at 0.5 goes back to 0.5 and not to 1.
    _initialTimescale = Host::Time::Scale();
    Host::Time::SetScale(0);
}

void QuitScreen::RemoveAdsClick() {
    VeskAdsManager::sucaiPackage() = true;
}

void QuitScreen::OnCreate() {
    // The dialog's buttons answer to it alone, whatever the layout connected to them.
    for (const auto& button : {_btnSure, _btnStay, _btnClose}) {
        button->Clicked.Clear();
    }
    _btnSure->Clicked.Add(this, &QuitScreen::Confirm);
    _btnStay->Clicked.Add(this, &QuitScreen::Stay);
    // Closing the dialog counts as staying.
    _btnClose->Clicked.Add(this, &QuitScreen::Stay);
    if (_removeAdsButton) {
        _removeAdsButton->Clicked.Add(this, &QuitScreen::RemoveAdsClick);
    }
}

void QuitScreen::Confirm() {
    _isShow = false;
    // The save has to come first, as nothing after the exit call can be relied on to run.
    _saveLoadService->Save();
    Host::Log::Error("11111111111111 Save");
    Host::RegionalKit().ExitApplication();
}

void QuitScreen::Stay() {
    _isShow = false;
    GetObject().SetActive(false);
    VeskAdsManager::Instance->HideOriAds();
    VeskPushItem::ShowCurrentVeskPushItem();
    Host::Time::SetScale(_initialTimescale);
}

} // namespace Karvel::Scripts::Regional
