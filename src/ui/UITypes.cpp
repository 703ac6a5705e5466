/*
 * Tells a Host::Registry about the component types of the UI, one Add call for each type, grouped
 * by the folder their headers come from. No Add call passes an argument: the type itself is all
 * that is handed over, so nothing here creates or sets up a component. The last step passes the
 * same registry on to NewGame::RegisterAlternativeScreenTypes, so a single call to RegisterUITypes
 * covers both lists. A new component needs its header among the includes as well as an Add line in
 * one of the two lists.
 */
#include "ui/UITypes.h"

#include "ui/alternative/AlternativeScreenTypes.h"
#include "ui/chests/ChestRoomScreen.h"
#include "ui/chests/ChestsManager.h"
#include "ui/chests/FakeChestRewards.h"
#include "ui/chests/KeysCountView.h"
#include "ui/chests/OpenableChestButton.h"
#include "ui/feedback/ActivateOnStart.h"
#include "ui/feedback/AnimationsPlayer.h"
#include "ui/feedback/Burst.h"
#include "ui/feedback/ButtonScaleAnimation.h"
#include "ui/feedback/RestartOnEnable.h"
#include "ui/health/HealthSliderDisplayer.h"
#include "ui/health/HealthSliders.h"
#include "ui/health/HpChangeDisplayer.h"
#include "ui/health/NinjaHealthSliderDisplayer.h"
#include "ui/hud/BonusLevelDisplayer.h"
#include "ui/hud/BossLifeUI.h"
#include "ui/hud/CurrencyDisplay.h"
#include "ui/hud/FeverModeSlider.h"
#include "ui/hud/GemsDisplay.h"
#include "ui/hud/ShownWithHud.h"
#include "ui/hud/SizeChangeEffect.h"
#include "ui/offers/BoostButton.h"
#include "ui/offers/BoostSlider.h"
#include "ui/offers/FlyingBoost.h"
#include "ui/offers/FlyingMoneyActivator.h"
#include "ui/offers/FlyingMoneyButton.h"
#include "ui/offers/MainBoostDisplay.h"
#include "ui/progress/BarSpriteChangers.h"
#include "ui/progress/LevelRotationView.h"
#include "ui/progress/LocationContractView.h"
#include "ui/progress/ProgressSliders.h"
#include "ui/progress/PushBonusDistanceRecord.h"
#include "ui/rewards/HideIfNoRewarded.h"
#include "ui/rewards/MultiplierView.h"
#include "ui/rewards/RewardMoney.h"
#include "ui/rewards/RewardedMultiplierSlider.h"
#include "ui/rewards/WinKeysManager.h"
#include "ui/screens/DragToPlayView.h"
#include "ui/screens/GameplayScreen.h"
#include "ui/screens/LevelEndScreens.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/ReviveCounter.h"
#include "ui/screens/ReviveScreen.h"
#include "ui/screens/UIManager.h"
#include "ui/settings/NoConnectionView.h"
#include "ui/settings/SettingToggles.h"
#include "ui/shops/AttackBuyButton.h"
#include "ui/shops/ShopButton.h"
#include "ui/shops/ShopView.h"
#include "ui/shops/ShowShopOnAttackAvailable.h"
#include "ui/shops/UpgradeButton.h"
#include "ui/skins/SkinBuyButton.h"
#include "ui/skins/SkinsShopButton.h"
#include "ui/skins/SkinsShopScreen.h"
#include "ui/tutorials/GuideLine.h"
#include "ui/tutorials/ShopTutorial.h"
#include "ui/tutorials/TutorialActivators.h"
#include "ui/tutorials/TutorialInfinity.h"
#include "ui/tutorials/TutorialOverlays.h"

namespace Karvel::Scripts::UI {

// The registry is borrowed for the length of the call and no reference to it is kept here. A
// misspelled type stops the build, but a type left out of the list does not, so a new component
// has to be added by hand. Nothing in this function looks for duplicates either, so a type belongs
// in just one place, here or in the alternative list.
void RegisterUITypes(Host::Registry& registry) {
    registry.Add<ChestRoomScreen>();
    registry.Add<ChestsManager>();
    registry.Add<FakeChestRewards>();
    registry.Add<KeysCountView>();
    // No include bears this type's name, so it reaches this list through one of the other headers.
    // Removing an include that seems to match no line can therefore break a line further down.
    registry.Add<UpgradeChestReward>();
    registry.Add<OpenableChestButton>();

    registry.Add<ActivateOnStart>();
    registry.Add<AnimationsPlayer>();
    registry.Add<Burst>();
    registry.Add<ButtonScaleAnimation>();
    registry.Add<RestartOnEnable>();

    // Names are looked up from Karvel::Scripts::UI outwards, so HealthSliderSystem, Displays,
    // FeverModeUI and BoostsUI need no longer prefix.
    registry.Add<HealthSliderSystem::HealthSliderDisplayer>();
    registry.Add<HealthSliderSystem::HealthSlider>();
    registry.Add<HealthSliderSystem::NinjaHealthSlider>();
    registry.Add<HealthSliderSystem::HpChangeDisplayer>();
    registry.Add<HealthSliderSystem::NinjaHealthSliderDisplayer>();

    registry.Add<Displays::BonusLevelDisplayer>();
    // NewGame is found one level up, in Karvel::Scripts, beside UI. This type and the other
    // NewGame ones in this function are listed with the part of the UI they belong to, not in the
    // alternative list.
    registry.Add<NewGame::NewUI::BossLifeUI>();
    registry.Add<Displays::CurrencyDisplay>();
    registry.Add<FeverModeUI::FeverModeSlider>();
    registry.Add<NewGame::NewUI::GemsDisplay>();
    registry.Add<Displays::SizeChangeEffect>();
    registry.Add<Displays::ShownWithHud>();

    registry.Add<BoostsUI::BoostButton>();
    registry.Add<BoostsUI::BoostSlider>();
    registry.Add<BoostsUI::FlyingBoost>();
    registry.Add<BoostsUI::FlyingMoneyActivator>();
    registry.Add<BoostsUI::FlyingMoneyButton>();
    registry.Add<BoostsUI::MainBoostDisplay>();

    registry.Add<ChangeBarSpriteBetweenLevels>();
    registry.Add<ChangeGoldBarSpriteToSimple>();
    registry.Add<LevelRotationView>();
    registry.Add<NewGame::NewUI::LocationView::LocationContractView>();
    // ProgressSlider and ProgressSliderByDistance each have their own line, because an Add call
    // names exactly one type and says nothing about related ones.
    registry.Add<ProgressSlider>();
    registry.Add<ProgressSliderByDistance>();
    registry.Add<PushBonusDistanceRecord>();

    registry.Add<HideIfNoRewarded>();
    registry.Add<MultiplierView>();
    registry.Add<RewardMoney>();
    registry.Add<MultiplierSliderSegment>();
    registry.Add<MultiplierArrow>();
    registry.Add<RewardedMultiplierSlider>();
    registry.Add<WinKey>();
    registry.Add<WinKeysManager>();

    registry.Add<DragToPlayView>();
    registry.Add<GameplayScreen>();
    registry.Add<WinScreen>();
    registry.Add<LooseScreen>();
    registry.Add<PushBonusWinLooseScreen>();
    registry.Add<MainMenuScreen>();
    registry.Add<ReviveCounter>();
    registry.Add<ReviveScreen>();
    registry.Add<UIManager>();

    registry.Add<NoConnectionView>();
    registry.Add<InternetConnectionChecker>();
    registry.Add<MusicButton>();
    registry.Add<SfxButton>();
    registry.Add<VibrationButton>();
    registry.Add<GDPRButton>();

    registry.Add<AttackBuyButton>();
    registry.Add<ShopButton>();
    registry.Add<ShopView>();
    registry.Add<ShowShopOnAttackAvailable>();
    registry.Add<UpgradeButton>();

    registry.Add<SkinBuyButton>();
    registry.Add<SkinsShopButton>();
    registry.Add<SkinsShopScreen>();

    registry.Add<LineFromPath>();
    registry.Add<DottedLineHider>();
    registry.Add<ShopTutorial>();
    registry.Add<ArmorTutorialActivator>();
    registry.Add<PushBonusTutorialActivator>();
    registry.Add<TutorialInfinity>();
    registry.Add<TutorialMessageView>();
    registry.Add<PaywallsArmorTutorial>();

    // Without this call the types of the second list, such as those of the armory, would not reach
    // the registry through RegisterUITypes.
    NewGame::RegisterAlternativeScreenTypes(registry);
}

} // namespace Karvel::Scripts::UI
