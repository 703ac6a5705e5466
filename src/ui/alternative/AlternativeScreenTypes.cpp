/*
 * Adds the component types of the armory, the skin upgrade shop and a handful of tutorial and
 * story screens to the registry it is given. UI::RegisterUITypes calls it last, with the registry
 * it has just filled, so the two lists end up together. Every entry is a bare type with no
 * settings attached.
 */
#include "ui/alternative/AlternativeScreenTypes.h"

#include "ui/alternative/AttackUnlockFiller.h"
#include "ui/alternative/ChestTutorial.h"
#include "ui/alternative/LoseProgressReviveScreen.h"
#include "ui/alternative/MorphTutorial.h"
#include "ui/alternative/RewardedButtonAvailabilityChanger.h"
#include "ui/alternative/StoryDisplayer.h"
#include "ui/alternative/TutorialCompletedScreen.h"
#include "ui/armory/ArmoryCardButton.h"
#include "ui/armory/ArmoryItemKinds.h"
#include "ui/armory/ArmoryItemPicker.h"
#include "ui/armory/ArmoryLevels.h"
#include "ui/armory/ArmoryLotteryAnimation.h"
#include "ui/armory/ArmoryScreen.h"
#include "ui/armory/CardsPulseAnimation.h"
#include "ui/armory/FreeCurrencyButtons.h"
#include "ui/skinupgrades/SkinUpgradeLevelDisplay.h"
#include "ui/skinupgrades/SkinUpgradeShopScreen.h"
#include "ui/skinupgrades/SkinUpgradeTutorial.h"
#include "ui/skinupgrades/SkinUpgradingButton.h"

namespace Karvel::Scripts::NewGame {

void RegisterAlternativeScreenTypes(Host::Registry& registry) {
    // The six kinds of item are listed one by one, while ArmoryItem, which holds the code for
    // saving and offering them, has no line of its own. A new kind needs its own line here.
    registry.Add<ArmorySystem::ArmorArmoryItem>();
    registry.Add<ArmorySystem::AttackArmoryItem>();
    registry.Add<ArmorySystem::HealthArmoryItem>();
    registry.Add<ArmorySystem::InstantReviveArmoryItem>();
    registry.Add<ArmorySystem::MorphArmoryItem>();
    registry.Add<ArmorySystem::SizeArmoryItem>();
    registry.Add<ArmorySystem::ArmoryItemsManager>();
    registry.Add<ArmorySystem::ArmoryLotteryAnimation>();
    registry.Add<ArmorySystem::CardsPulseAnimation>();
    // This type has no include of its own name and comes in through another header, as
    // ArmoryItemsManager does.
    registry.Add<ArmorySystem::FakeLotteryCard>();

    registry.Add<NewUI::ArmoryScreen>();
    registry.Add<NewUI::ArmoryUI::ArmoryCardButton>();
    registry.Add<NewUI::ArmoryUI::ArmoryItemPicker>();
    registry.Add<NewUI::ArmoryUI::FreeCoinsButton>();
    registry.Add<NewUI::ArmoryUI::FreeGemsButton>();
    registry.Add<NewUtilities::HideForArmoryLevel>();
    registry.Add<NewUtilities::HideForNonArmoryLevel>();

    registry.Add<NewUI::SkinUpgradeShop::SkinUpgradeLevelDisplay>();
    registry.Add<NewUI::SkinUpgradeShop::SkinUpgradeShopButton>();
    registry.Add<NewUI::SkinUpgradeShop::SkinUpgradeShopScreen>();
    registry.Add<NewUI::SkinUpgradeShop::SkinUpgradeTutorial>();
    registry.Add<NewUI::SkinUpgradeShop::SkinUpgradingButton>();

    registry.Add<NewUI::ChestTutorial>();
    registry.Add<NewUI::LoseProgressReviveScreen>();
    registry.Add<NewUI::MorphTutorial>();
    registry.Add<NewUI::RewardedButtonAvailabilityChanger>();
    registry.Add<NewUI::StoryDisplayer>();
    registry.Add<NewUI::TutorialCompletedScreen>();
    // The one type here from the UI namespace. It resolves because the lookup climbs from NewGame
    // to Karvel::Scripts, where UI is a neighbour.
    registry.Add<UI::AttacksFillUnlock::AttackUnlockFiller>();
}

} // namespace Karvel::Scripts::NewGame
