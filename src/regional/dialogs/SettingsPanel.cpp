/*
 * Slides the settings panel in and out and wires its buttons to the regional kit, the advert
 * manager and the testers' tools. Show makes the panel visible, starts the slide and swaps the
 * menu's push advert for the portrait adverts. Hide starts the slide back, and only at its end
 * does OnHidden take the panel and backdrop away and bring the push advert back. The opened flag
 * changes at the start of each slide, not at its end.
 */
#include "regional/dialogs/SettingsPanel.h"

#include "data/PersistentData.h"
#include "host/kit/Kits.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "host/widgets/TextInput.h"
#include "regional/Integer.h"
#include "regional/ads/VeskAdsManager.h"
#include "regional/ads/VeskPushItem.h"
#include "ui/offers/FlyingMoneyButton.h"
#include "ui/screens/MainMenuScreen.h"

namespace Karvel::Scripts::Regional {

void SettingsPanel::Describe(Host::Fields& fields) {
    fields.Required("startPosition", _startPosition);
    fields.Optional("duration", _duration);
    fields.Optional("showEase", _showEase);
    fields.Optional("hideEase", _hideEase);
    fields.Required("rectTransform", _rectTransform);
    fields.Required("bg", _bg);
    fields.Required("panel", _panel);
    fields.Required("hiddenText", _hiddenText);
    fields.Required("Mail", _mail);
    fields.Required("privacyButton", _privacyButton);
    fields.Required("userDataButton", _userDataButton);
    fields.Required("btn_moreGame", _btnMoreGame);
    fields.Required("GM", _gm);
    fields.Required("removeAdsButton", _removeAdsButton);
    fields.Required("addCoinButton", _addCoinButton);
    fields.Required("skipLevelButton", _skipLevelButton);
    fields.Required("inputField", _inputField);
    fields.Required("flyingMoneyButton", _flyingMoneyButton);
    fields.Required("mainMenu", _mainMenu);
}

void SettingsPanel::Show() {
    // Makes a repeated Show harmless: the slide and the advert calls run once per opening.
    if (std::exchange(_isOpened, true)) {
        return;
    }
    // Undoes the zero scale that OnHidden leaves behind.
    _rectTransform->SetLocalScale(1);
    _bg->SetActive(true);
    // A hiding slide may still be under way. Were it to reach its end, OnHidden would shrink the
    // panel that has just been reopened, so the new tween takes its place.
    _moveTween.Replace(Host::Tweens::LocalMoveX(this, *_panel, 0, _duration).SetEase(_showEase));
    VeskPushItem::HideCurrentVeskPushItem();
    VeskAdsManager::Instance->ShowAds_Portrait();
}

void SettingsPanel::Hide() {
    if (!std::exchange(_isOpened, false)) {
        return;
    }
    // The backdrop stays active during this slide, so touches are kept off the menu until the
    // panel is gone.
    _moveTween.Replace(
        Host::Tweens::LocalMoveX(this, *_panel, _startPosition, _duration).SetEase(_hideEase).OnComplete([this] {
            OnHidden();
        }));
    // The portrait adverts go at once, while the push advert waits for OnHidden, so that it does
    // not lie over a panel that is still moving.
    VeskAdsManager::Instance->HideOriAds();
}

void SettingsPanel::OnCreate() {
    _hiddenText->GetObject().SetActive(false);
    // The feedback address is shown in two channels only, and the button for more games in just
    // one of them.
    _mail->GetObject().SetActive(VeskAdsManager::isVivo() || VeskAdsManager::isOppo());
    _btnMoreGame->GetObject().SetActive(VeskAdsManager::isOppo());
    _mail->SetText("反馈邮箱：" + Host::RegionalKit().ConfigValue("Email"));
    _gm->SetActive(VeskAdsManager::IsTest());

    _privacyButton->Clicked.Add(this, &SettingsPanel::Privicy_Click);
    _userDataButton->Clicked.Add(this, &SettingsPanel::UserData_Click);
    _btnMoreGame->Clicked.Add(this, &SettingsPanel::MoreGame_Click);
    _removeAdsButton->Clicked.Add(this, &SettingsPanel::RemoveAds_Click);
    _addCoinButton->Clicked.Add(this, &SettingsPanel::AddCoin_Click);
    _skipLevelButton->Clicked.Add(this, &SettingsPanel::SkinpLel_Click);
}

void SettingsPanel::OnHidden() {
    // The object is scaled to nothing and not deactivated here, which leaves it active between
    // openings.
    _rectTransform->SetLocalScale(0);
    _bg->SetActive(false);
    // In the material mode the push advert stays hidden. RemoveAds_Click switches that mode on
    // while the panel is open, so it already counts when this panel closes.
    if (!VeskAdsManager::sucaiPackage()) {
        VeskPushItem::ShowCurrentVeskPushItem();
    }
}

void SettingsPanel::Privicy_Click() {
    Host::RegionalKit().OpenPrivacyPolicy();
}

void SettingsPanel::UserData_Click() {
    Host::RegionalKit().OpenUserAgreement();
}

void SettingsPanel::MoreGame_Click() {
    Host::RegionalKit().OpenMoreGames();
}

void SettingsPanel::RemoveAds_Click() {
    VeskAdsManager::sucaiPackage() = true;
}

void SettingsPanel::AddCoin_Click() {
    _flyingMoneyButton->GMCoinAdd_Click();
}

// Text that is no number, or a number below 1, does nothing. A number above the highest level is
// lowered to it: if that were 100, an input of 250 would skip to 100.
void SettingsPanel::SkinpLel_Click() {
    // The record holds only levels that exist.
    if (const auto level = ParseInteger(_inputField->GetText()); level && *level >= 1) {
        _mainMenu->SkipLevel(std::min(*level, Data::ProgressData::HighestLevel));
    }
}

} // namespace Karvel::Scripts::Regional
