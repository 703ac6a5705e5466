/*
 * Leads the player through a first skin upgrade as a timed sequence followed by two events.
 * OnStart decides whether to run it. LeadToUpgrade opens the shop under an input block and reveals
 * the message, then the hand. OnUpgraded swaps the hints and brings the back button after a delay,
 * and OnBackClicked clears the hints that are left.
 */
#include "ui/skinupgrades/SkinUpgradeTutorial.h"

#include "creature/catalogues/SkinSetting.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "services/input/IUIBlocker.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/screens/UIManager.h"
#include "ui/skinupgrades/SkinUpgradeShopScreen.h"

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {
namespace {

constexpr float ShopDelay = 0.4f;
constexpr float MessageDelay = 0.75f;
constexpr float HandDelay = 1;
constexpr float BackButtonDelay = 2;

} // namespace

void SkinUpgradeTutorial::Describe(Host::Fields& fields) {
    fields.Optional("levelToShowAt", _levelToShowAt);
    fields.Required("uiManager", _uiManager);
    fields.Required("defaultSkin", _defaultSkin);
    fields.Required("backButton", _backButton);
    fields.Required("upgradeTutorialHand", _upgradeTutorialHand);
    fields.Required("backTutorialHand", _backTutorialHand);
    fields.Required("tutorialTextPanel", _tutorialTextPanel);
    fields.Required("tutorialTextPanel2", _tutorialTextPanel2);
}

void SkinUpgradeTutorial::Construct(ISaveLoadService& saveLoadService, IUIBlocker& uiBlocker) {
    // Points into the save service's own data, so the level is read as it stands when OnStart
    // runs, and that data must outlive this component.
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _uiBlocker = &uiBlocker;
}

void SkinUpgradeTutorial::OnStart() {
    // Only the exact level counts: with the default of 8, a player at level 9 is not led, nor is
    // one whose skin is already past level 1.
    if (_progressData->Level == _levelToShowAt && _defaultSkin->CurrentUpgradeLevelNumber() <= 1) {
        StartRoutine(LeadToUpgrade());
    }
}

Host::Routine SkinUpgradeTutorial::LeadToUpgrade() {
    // Held until the hand is up, 0.4 + 0.75 + 1 = 2.15 seconds in all, and paired with the Unblock
    // at the end of the routine.
    _uiBlocker->Block();
    co_await Host::Wait(ShopDelay);

    _uiManager->ShowScreen<SkinUpgradeShopScreen>();
    _defaultSkin->Upgraded.Add(this, &SkinUpgradeTutorial::OnUpgraded);
    _backButton->Clicked.Add(this, &SkinUpgradeTutorial::OnBackClicked);
    _upgradeTutorialHand->SetActive(false);
    // Comes back in OnUpgraded, 2 seconds after the upgrade.
    _backButton->GetObject().SetActive(false);
    _tutorialTextPanel->SetActive(false);
    co_await Host::Wait(MessageDelay);

    _tutorialTextPanel->SetActive(true);
    co_await Host::Wait(HandDelay);

    _upgradeTutorialHand->SetActive(true);
    _uiBlocker->Unblock();
}

void SkinUpgradeTutorial::OnUpgraded() {
    _upgradeTutorialHand->SetActive(false);
    _tutorialTextPanel->SetActive(false);
    _tutorialTextPanel2->SetActive(true);
    _delayTween.Replace(Host::Tweens::After(this, BackButtonDelay, [this] {
        _backButton->GetObject().SetActive(true);
        _backTutorialHand->SetActive(true);
    }));
}

void SkinUpgradeTutorial::OnBackClicked() {
    _tutorialTextPanel2->SetActive(false);
    _backTutorialHand->SetActive(false);
}

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
