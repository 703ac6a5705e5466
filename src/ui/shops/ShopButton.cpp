/*
 * Opens the shop panel at a press and decides once, on creation, whether the exclamation mark is
 * due. The mark goes when the panel raises Opened, whoever opened it, so it also clears when the
 * shop is shown without this button.
 */
#include "ui/shops/ShopButton.h"

#include <algorithm>

#include "creature/attacks/CreatureAttack.h"
#include "host/widgets/Button.h"
#include "ui/Adverts.h"
#include "ui/shops/ShopView.h"

namespace Karvel::Scripts::UI {

void ShopButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("shopView", _shopView);
    fields.Required("exclamationMarkImage", _exclamationMarkImage);
    fields.Required("attacksInShop", _attacksInShop);
}

void ShopButton::OnCreate() {
    _button->Clicked.Add(this, &ShopButton::OnClick);
    // Being on sale is enough here; whether the player can afford the attack is not asked.
    const auto isWaiting = [](const auto* attack) { return !attack->IsUnlocked() && attack->CanBeDisplayedForBuy(); };
    if (std::ranges::any_of(_attacksInShop, isWaiting)) {
        _exclamationMarkImage->SetActive(true);
        // Without a mark there is nothing to hide, so the event is left alone.
        _shopView->Opened.Add(this, &ShopButton::OnShopOpened);
    }
}

void ShopButton::OnClick() {
    RequestInterstitialSoon(ShopInterstitial);
    _shopView->Show();
}

void ShopButton::OnShopOpened() {
    _exclamationMarkImage->SetActive(false);
}

} // namespace Karvel::Scripts::UI
