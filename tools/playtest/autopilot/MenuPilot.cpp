#include "playtest/autopilot/MenuPilot.h"

#include "creature/attacks/CreatureAttack.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/catalogues/Upgrade.h"
#include "host/widgets/Button.h"
#include "host/widgets/WidgetQueries.h"
#include "playtest/GameView.h"
#include "playtest/ObjectPath.h"
#include "ui/armory/ArmoryCardButton.h"
#include "ui/armory/ArmoryItem.h"
#include "ui/chests/OpenableChestButton.h"
#include "ui/shops/AttackBuyButton.h"
#include "ui/shops/ShopButton.h"
#include "ui/shops/UpgradeButton.h"
#include "ui/skins/SkinBuyButton.h"
#include "ui/skins/SkinsShopButton.h"

namespace Karvel::Playtest {
namespace {

namespace UI = Scripts::UI;
namespace NewUI = Scripts::NewGame::NewUI;

constexpr double LookInterval = 0.4;
constexpr float MenuPatience = 1;

/// A skin only looks good, so it is bought out of plenty.
constexpr float SkinAffordability = 2;

struct Habit {
    std::string_view button;
    /// How long to stay on the screen first.
    float patience = 0;
    /// An offer is tried once a level, since its advert may fail.
    bool isOffer = false;
};

/// By preference.
constexpr Habit Habits[]{
    {"reviveButton", 0, true},
    {"openChestButton"},
    {"rewardButton", 0, true},
    {"getRewardButton", 0, true},
    {"backButton", 1},
    {"MainMenuScreen/continueButton"},
    {"continueButton", 3},
    {"loseItButton"},
    {"nextButton", 1},
    {"nextButton1", 1},
    {"nextButton2", 1},
    {"noThanksButton", 1},
    {"looseProgressButton", 1},
    {"LooseScreen/retryButton", 1},
    {"btn_stay"},
    // A rewarded advert is over before this; an interstitial is not.
    {"closeButton", 3},
};

bool IsForSale(const Player::CreatureAttack& attack) {
    return !attack.IsUnlocked() && attack.CanBeDisplayedForBuy();
}

bool Wants(const UI::AttackBuyButton& cell) {
    return IsForSale(cell.GetAttack()) && cell.GetAttack().CanBeBought();
}

bool Wants(const UI::SkinBuyButton& cell) {
    const Player::SkinSetting& skin = cell.GetSkinSetting();
    return skin.CanBeBought() && Record().PlayerData.Coins >= SkinAffordability * static_cast<float>(skin.Price());
}

template <class Cell>
bool WantsAny() {
    return std::ranges::any_of(AllInLevel<Cell>(), [](const Cell* cell) { return Wants(*cell); });
}

/// Every other level, the coins are kept for a new attack if there is one.
bool IsSaving() {
    return Record().ProgressData.Level % 2 == 1 &&
           std::ranges::any_of(AllInLevel<UI::AttackBuyButton>(),
                               [](auto* cell) { return IsForSale(cell->GetAttack()); });
}

bool CanEvolve() {
    return std::ranges::any_of(Host::Resources::LoadAll<Player::SkinSetting>("SkinSettings/"),
                               &Player::SkinSetting::CanBeUpgraded);
}

/// What a tap on a button would do for the player. The lowest rank is tapped first.
struct Wish {
    float rank;
    /// Names the purchase; null for a button that only leads to a shop.
    const Host::Object* cell = nullptr;
};

std::optional<Wish> WishFor(const Host::Object& button) {
    if (const auto* cell = button.FindInParents<UI::AttackBuyButton>();
        cell && button.Name() == "button" && Wants(*cell)) {
        return Wish{0, &cell->GetObject()};
    }
    if (const auto* cell = button.FindInParents<UI::SkinBuyButton>(); cell && Wants(*cell)) {
        return Wish{0, &cell->GetObject()};
    }
    if (const auto* card = button.FindInParents<NewUI::ArmoryUI::ArmoryCardButton>();
        card && button.Name() == "coinsButton" &&
        Record().PlayerData.Coins >= static_cast<float>(card->Item()->Price())) {
        return Wish{0, &card->GetObject()};
    }
    if (button.Name() == "upgradeButton" && CanEvolve()) {
        return Wish{0, &button};
    }
    if ((button.FindInParents<UI::ShopButton>() && WantsAny<UI::AttackBuyButton>()) ||
        (button.FindInParents<UI::SkinsShopButton>() && WantsAny<UI::SkinBuyButton>()) ||
        (PathEndsIn(button.Path(), "SkinUpgradeShopButton/button") && CanEvolve())) {
        return Wish{1};
    }
    if (const auto* card = button.FindInParents<UI::UpgradeButton>();
        card && card->GetUpgrade().CanBeBought() && !IsSaving()) {
        return Wish{2 + card->GetUpgrade().CurrentPrice(), &card->GetObject()};
    }
    return std::nullopt;
}

} // namespace

const Host::Object* MenuPilot::Choose() {
    const double now = Host::Time::WallClock();
    if (const std::string_view screen = Host::App().IsPaused() ? "kit" : CurrentScreen(); screen != _screen) {
        _screen = screen;
        _screenSince = now;
    }
    if (now < _nextLook) {
        return nullptr;
    }
    _nextLook = now + LookInterval;
    _isIdle = false;

    std::vector<const Host::Object*> buttons;
    for (const Host::Button* button : Host::Widgets::ReachableButtons()) {
        buttons.push_back(&button->GetObject());
    }
    if (const Host::Object* purchase = ChoosePurchase(buttons)) {
        return purchase;
    }
    for (const Host::Object* button : buttons) {
        const auto* chest = button->FindInParents<UI::OpenableChestButton>();
        if (chest && !chest->IsOpened() && std::ranges::count(_tapped, "chest") < 3) {
            _tapped.emplace_back("chest");
            return button;
        }
    }
    for (const Habit& habit : Habits) {
        if (SecondsOnScreen() < habit.patience || (habit.isOffer && std::ranges::count(_tapped, habit.button) > 0)) {
            continue;
        }
        for (const Host::Object* button : buttons) {
            if (PathEndsIn(button->Path(), habit.button)) {
                _tapped.emplace_back(habit.button);
                return button;
            }
        }
    }
    _isIdle = true;
    if (IsReadyToPlay()) {
        // Where there is a play button it may lead through the armory, which a drag would pass by.
        const auto play = std::ranges::find(buttons, "playButton", &Host::Object::Name);
        return play != buttons.end() ? *play : nullptr;
    }
    return nullptr;
}

bool MenuPilot::IsReadyToPlay() const {
    return _screen == "MainMenuScreen" && _isIdle && (!_spends || SecondsOnScreen() >= MenuPatience);
}

const Host::Object* MenuPilot::ChoosePurchase(const std::vector<const Host::Object*>& buttons) {
    const Host::Object* best = nullptr;
    std::optional<Wish> bestWish;
    for (const Host::Object* button : buttons) {
        const std::optional<Wish> wish = WishFor(*button);
        // A shop that is open already may be a tutorial's, which lets nobody go without buying.
        const bool isAllowed =
            wish && (_spends || wish->rank == 0) && (wish->cell || std::ranges::count(_tapped, button->Path()) == 0);
        if (isAllowed && (!bestWish || wish->rank < bestWish->rank)) {
            best = button;
            bestWish = wish;
        }
    }
    if (best) {
        _tapped.push_back(best->Path());
        if (bestWish->cell) {
            _purchases.push_back(bestWish->cell->Name());
        }
    }
    return best;
}

float MenuPilot::SecondsOnScreen() const {
    return static_cast<float>(Host::Time::WallClock() - _screenSince);
}

} // namespace Karvel::Playtest
