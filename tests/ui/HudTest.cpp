/*
 * Checks the widgets shown before, during and after play: health, fever, key and distance bars,
 * offers, settings and pop-ups. Many tests raise a game event by hand, let time run and read what
 * the widget shows, so the widget is tested without playing out its cause. Others build a small
 * widget tree from YAML under the canvas to get a setup that the ordinary scene lacks. Waits are
 * often placed just before and just after a moment of change, so altering a duration in the game
 * can call for new times here.
 */
#include "creature/attacks/CreatureAttack.h"
#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/fever/FeverMode.h"
#include "creature/health/Health.h"
#include "host/audio/AudioMixer.h"
#include "host/platform/Device.h"
#include "host/platform/Screen.h"
#include "host/render/LineRenderer.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Sprite.h"
#include "ui/ScreenTest.h"
#include "ui/screens/GameplayScreen.h"
#include "ui/screens/LevelEndScreens.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/UIManager.h"
#include "ui/settings/NoConnectionView.h"
#include "ui/skins/SkinsShopScreen.h"
#include "world/finish/FinishDoor.h"
#include "world/finish/LevelProgressionHolder.h"

namespace Testing {
namespace {

using namespace Karvel::Scripts;
using Game::Player::Creature;
using Game::Player::Health;

class Hud : public ScreenTest {
protected:
    static Host::Image& ImageOf(std::string_view path) { return *FindObject(path).Find<Host::Image>(); }

    // Hangs the new object under the scene's canvas, where the widgets of the screens live too.
    // Start must have run before, as the canvas comes with the scene.
    static Host::Object& AddToCanvas(const std::string& yaml) {
        return Host::Instantiate(Host::Resources::ParseTemplate(yaml), {.parent = &FindObject("Canvas")});
    }
};

TEST_F(Hud, AScreenThatIsShownAgainWhileItHidesStays) {
    Start();
    auto& screens = Service<UI::IUIManager>();
    screens.ShowScreen<UI::GameplayScreen>();
    RunFrames(2);
    // The blocker shows that the menu is on its way out but not yet gone. Asking for it now is the
    // case under test.
    EXPECT_TRUE(IsShown("MainMenuScreen/screenBlocker"));

    screens.ShowScreen<UI::MainMenuScreen>();
    EXPECT_EQ(screens.ShowScreen<UI::LevelEndScreen>(), nullptr) << "screens are known by their exact class";
    RunFor(1);
    EXPECT_FALSE(IsShown("GameplayScreen"));
    // The tap works only if the menu is back for good and its blocker has been lifted.
    Tap("MainMenuScreen/playButton");
    WaitFor(Karvel::FlowState::Gameplay);
}

TEST_F(Hud, RegistrationStopsAtASecondScreenOfOneClass) {
    std::vector<std::string> log;
    Start();
    Host::Log::SetEnabled(true);
    // The redirect comes after Start, so the log holds nothing from loading the game. It refers to
    // a local vector and has to be replaced before that vector goes.
    Host::Log::Redirect([&log](auto, std::string_view line) { log.emplace_back(line); });
    Host::Object& root = AddToCanvas(R"(
        UIManager: {views: ./*}
        children:
          Joystick: {include: Screens/Hud/Joystick}
          First: {include: Screens/LooseScreen}
          Second: {include: Screens/LooseScreen}
          Last: {include: Screens/WinScreen, active: true})");
    Host::Log::Redirect([](auto, auto) {});

    const auto& screens = *root.Find<UI::UIManager>();
    EXPECT_THAT(log, testing::ElementsAre("Two UIViews of the same class"));
    EXPECT_EQ(screens.GetScreen<UI::LooseScreen>()->GetObject().Name(), "First");
    // Last stands after the second LooseScreen, where registration has already stopped. It is
    // therefore unknown to the manager, and it is switched off even though the template makes it
    // active.
    EXPECT_EQ(screens.GetScreen<UI::WinScreen>(), nullptr);
    EXPECT_FALSE(root.FindObject("Last")->ActiveSelf());
}

TEST_F(Hud, TheHealthBarShowsEachChangeForAWhileButNotAsAnAttackBegins) {
    Start();
    BeginPlay();
    Creature& creature = Find<Creature>();
    const auto& bar = *FindObject("Creature/HealthBar/Plate").Find<Host::CanvasGroup>();
    EXPECT_EQ(bar.Alpha(), 0);

    // The values are the new health, its share of the whole and the change. The change of -12.5 is
    // written as -12, and the share of 0.4 becomes the fill.
    creature.GetHealth().HealthChanged.Raise(50, 0.4f, -12.5f);
    // The bar hides about 3 s after a change: it is still full at 2.8 s and gone at 3.3 s.
    RunFor(2.8f);
    EXPECT_EQ(bar.Alpha(), 1);
    EXPECT_EQ(TextOf("Creature/HealthBar/Change"), "-12 血量");
    EXPECT_FLOAT_EQ(ImageOf("Creature/HealthBar/Fill").FillAmount(), 0.4f);
    EXPECT_FALSE(IsShown("Creature/HealthBar/Sizes"));
    RunFor(0.5f);
    EXPECT_EQ(bar.Alpha(), 0);

    // An attack that begins keeps the bar hidden for a moment. The gain straight after it shows
    // nothing for 1.1 s, while the same gain later brings up the bar.
    creature.GetCreatureAttackBehaviour().Attacking.Raise(
        *Host::Resources::Load<Game::Player::CreatureAttack>("CreatureAttacks/Bump"));
    creature.GetHealth().AddHp(5);
    RunFor(1.1f);
    EXPECT_EQ(bar.Alpha(), 0);
    creature.GetHealth().AddHp(5);
    RunFor(0.3f);
    EXPECT_EQ(bar.Alpha(), 1);
    // A gain shows Sizes, which the loss above left hidden.
    EXPECT_TRUE(IsShown("Creature/HealthBar/Sizes"));
}

TEST_F(Hud, TheHealthBarShowsChangesBeforePlayTooAndMayStayOnTillPlayIsUnderWay) {
    // With the first attack bought already, nothing teaches the attack shop.
    Start({.record = R"({"AttacksData": {"AttackDatas": [{"Id": 1, "IsUnlocked": true}]}})", .level = 4});
    Health& health = Find<Creature>().GetHealth();
    // Takes the bar as an object and not by path, because several creatures with bars of the same
    // name stand in the scene below.
    const auto alphaOf = [](Host::Object& healthBar) {
        return healthBar.FindObject("Plate")->Find<Host::CanvasGroup>()->Alpha();
    };
    Host::Object& bar = FindObject("Creature/HealthBar");
    EXPECT_EQ(alphaOf(bar), 0);
    health.HealthChanged.Raise(120, 1, 20);
    RunFor(0.5f);
    EXPECT_EQ(alphaOf(bar), 1) << "a change in the menu shows it";
    RunFor(3);
    EXPECT_EQ(alphaOf(bar), 0);

    // A bar told to show before play does so from level 3 on, and nothing hides it until 3 s into play.
    const auto heldBar = [](int level) -> Host::Object& {
        // The level is set before the creature is made, since its bar decides from it whether to
        // show at once.
        Record().ProgressData.Level = level;
        // Makes a further creature beside that of the scene. Its cameras and fever visuals are
        // removed, as it is there only for its bar.
        return *Spawn(R"(
            include: Scenes/Creature
            children:
              CameraRig: remove
              MainCamera: remove
              FeverVisuals: remove
              CreatureContainer/Creature:
                children:
                  HealthBar:
                    include: Screens/Hud/HealthBar
                    children:
                      HealthSliderDisplayer: {HealthSliderDisplayer: {shouldShowBeforeGameStart: true}})")
                    .FindObject("HealthBar");
    };
    EXPECT_EQ(alphaOf(heldBar(2)), 0);
    Host::Object& held = heldBar(3);
    // This is the health of the new creature. Changes to the health of the scene's own creature
    // would not reach the held bar.
    Health& heldHealth = *held.Parent()->Find<Health>();
    EXPECT_EQ(alphaOf(held), 1);
    heldHealth.HealthChanged.Raise(100, 0.8f, -20);
    // Longer than the 3 s after which an ordinary bar hides, so this one is really being held.
    RunFor(3.5f);
    EXPECT_EQ(alphaOf(held), 1);

    BeginPlay();
    // The 3 s now count from the start of play: shown at 2.8 s, hidden at 3.3 s.
    RunFor(2.8f);
    EXPECT_EQ(alphaOf(held), 1);
    RunFor(0.5f);
    EXPECT_EQ(alphaOf(held), 0);
    heldHealth.HealthChanged.Raise(80, 0.6f, -20);
    RunFor(0.5f);
    EXPECT_EQ(alphaOf(held), 1);
    RunFor(3);
    EXPECT_EQ(alphaOf(held), 0) << "in play every change hides it again";
}

TEST_F(Hud, TheHudOfPlayGoesAsEveryScreenDoesAndTheBoostsGoWithIt) {
    Start();
    // An object that hides together with the hud, made while the menu is up. It must stay as it is
    // until play has begun once.
    Host::Object& madeBeforePlay = AddToCanvas("ShownWithHud: {target: .}");
    RunFrames(2);
    EXPECT_TRUE(madeBeforePlay.ActiveSelf()) << "before play it is left alone";
    BeginPlay();
    ASSERT_TRUE(IsShown("Canvas/Boosts"));

    auto& screens = Service<UI::IUIManager>();
    screens.ShowScreen<UI::WinScreen>();
    EXPECT_TRUE(IsShown("GameplayScreen/screenBlocker")) << "it plays itself out, and takes no touch meanwhile";
    EXPECT_TRUE(IsShown("Canvas/Boosts"));
    RunFor(0.5f);
    EXPECT_FALSE(IsShown("GameplayScreen"));
    EXPECT_FALSE(IsShown("Canvas/Boosts"));
    EXPECT_FALSE(madeBeforePlay.ActiveSelf());

    // Made after the hud has gone, it has seen no change of screen. It must find out for itself
    // that it should be hidden.
    Host::Object& madeOverTheEnd = AddToCanvas("ShownWithHud: {target: .}");
    RunFrames(2);
    EXPECT_FALSE(madeOverTheEnd.ActiveSelf()) << "made under a full screen, it waits for play";
    // The bar over the creature answers to its health alone.
    Find<Creature>().GetHealth().HealthChanged.Raise(124, 1, 12);
    RunFor(0.5f);
    EXPECT_EQ(FindObject("Creature/HealthBar/Plate").Find<Host::CanvasGroup>()->Alpha(), 1);

    // Going back to play must bring back the boosts as well as the object made while the end
    // screen was up.
    screens.ShowScreen<UI::GameplayScreen>();
    for (const char* path : {"GameplayScreen", "Canvas/Boosts"}) {
        EXPECT_TRUE(IsShown(path)) << path;
    }
    EXPECT_TRUE(madeOverTheEnd.ActiveSelf());
}

TEST_F(Hud, TheFlyingOfferKeepsClearOfTheWidgetsAndOfTheField) {
    Start({.level = 10});
    BeginPlay();
    // A fever of 30 s keeps the fever bar on the screen for the whole loop, so the offer has to
    // avoid it at every step.
    Find<Creature>().GetFeverMode().FeverStart.Raise(30);
    const auto rectOf = [](std::string_view path) {
        return FindObject(path).Find<Host::RectTransform>()->ScreenRect();
    };
    const float screenHeight = static_cast<float>(Host::Screen::Size().y);
    for (int second = 0; second < 30; ++second) {
        // The offer moves, so its place is taken afresh each second and compared with each widget
        // where that widget stands now.
        RunFor(1);
        const Host::Rect offer = rectOf("FlyingMoneyButton/button");
        for (const char* widget :
             {"FeverBar/Bar", "FeverBar/Bar/Flame", "GameplayScreen/Content/Top/ProgressBar", "CurrencyDisplay"}) {
            EXPECT_TRUE(offer.Intersection(rectOf(widget)).IsEmpty()) << widget << " at " << second << " s";
        }
        // On a screen 2000 high, min.y has to stay above 1400, which keeps the offer off the part
        // where the game is played.
        EXPECT_GT(offer.min.y, screenHeight * 0.7f) << "at " << second << " s";
    }
}

TEST_F(Hud, TheFeverBarFillsAtOnceAndDrainsOverTheFever) {
    Start();
    BeginPlay();
    auto& fever = Find<Creature>().GetFeverMode();
    const Host::Image& fill = ImageOf("FeverBar/Fill");
    const Host::Transform& bar = FindObject("FeverBar/Bar").GetTransform();

    fever.FeverProgressChanged.Raise(0.75f);
    RunFor(0.2f);
    // Remembers the size in the middle of the pulse. If the fever's pulse began from the resting
    // size, the bar would jump back in the next frame.
    const float swollen = bar.LocalScale().x;
    EXPECT_GT(swollen, 1.1f) << "a nearly full bar pulses";
    fever.FeverStart.Raise(7);
    RunFrames(1);
    EXPECT_GE(bar.LocalScale().x, swollen) << "the fever's pulse goes on from where the bar stands";
    RunFor(0.25f);
    EXPECT_NEAR(fill.FillAmount(), 1, 0.01f);
    RunFor(3);
    EXPECT_GT(fill.FillAmount(), 0.2f);
    // The waits since the fever began add up to a little over its 7 s (0.25 + 3 + 3.8), so the bar
    // must be empty.
    RunFor(3.8f);
    EXPECT_EQ(fill.FillAmount(), 0);

    fever.FeverEnd.Raise();
    RunFor(0.6f);
    EXPECT_FALSE(IsShown("FeverBar/Frame"));
    // The size must return exactly to 1, or each fever would leave the bar a little larger.
    EXPECT_EQ(bar.LocalScale().x, 1);
    // The end of a fever takes away the frame only. Turning the mode off removes the whole bar.
    fever.TurnOff();
    EXPECT_FALSE(IsShown("FeverBar"));
}

TEST_F(Hud, TheKeyBarFillsByKeysAndIgnoresThoseBeyondItsIcons) {
    Start();
    // The bar is made before the keys are found and the door is tried, so it is there to hear of
    // both.
    Host::Object& bar = AddToCanvas(R"(
        include: Screens/Hud/ProgressBar
        ProgressSlider: {slider: ., currentLevelText: Current/Number, nextLevelText: Next/Number, keyImages: Keys/*,
                         keyFoundSprite: Pictures/Icons/Key})");
    for (int key = 0; key < 4; ++key) {
        Record().PlayerData.AddKey();
    }
    Service<IGameMediator>().TryEnterFinishLockedDoor();
    RunFor(1);
    // The fourth key adds nothing: the bar stands at 0.75 and leaves the last quarter for reaching
    // the level's end.
    EXPECT_EQ(bar.Find<Host::Slider>()->Value(), 0.75f);
    for (const Host::Image* icon : bar.FindObject("Keys")->FindAllInChildren<Host::Image>()) {
        EXPECT_EQ(icon->GetSprite()->Name(), "Key");
    }
    Service<IGameMediator>().LevelEndReached();
    RunFor(0.5f);
    EXPECT_EQ(bar.Find<Host::Slider>()->Value(), 1);
}

TEST_F(Hud, TheDistanceBarFollowsTheCreatureToTheDoorAndBack) {
    Start();
    BeginPlay();
    Creature& creature = Find<Creature>();
    // Both places are copied before the creature is moved, so the start remains known for the last
    // step.
    const Host::Vec3 start = creature.GetTransform().Position();
    const Host::Vec3 door = Find<Game::World::FinishDoor>().GetTransform().Position();
    const auto& bar = *FindObject("GameplayScreen/ProgressBar").Find<Host::Slider>();
    // The measure goes by squared distances from the origin.
    for (const auto& [place, progress] : {std::pair{door, 1.0f}, {door * 0.5f, 0.25f}, {start, 0.0f}}) {
        creature.GetTransform().SetPosition(place);
        RunFor(0.5f);
        EXPECT_NEAR(bar.Value(), progress, 0.03f) << testing::PrintToString(place);
    }
}

TEST_F(Hud, ProgressStaysAtNoughtForACreatureThatStartsAtTheDoor) {
    Start();
    auto& holder = *Spawn("LevelProgressionHolder: {}").Find<Game::World::LevelProgressionHolder>();
    Creature& creature = Find<Creature>();
    Game::World::FinishDoor& door = Find<Game::World::FinishDoor>();
    // The creature has to stand at the door before the holder hears of it, because this place
    // becomes its start. The way to go is then zero, and a share of it cannot be worked out by
    // division.
    creature.GetTransform().SetPosition(door.GetTransform().Position());
    // The holder was made after the level had started, so the arrival of creature and door is
    // announced to it by hand.
    Service<IGameMediator>().CreatureSpawned(creature);
    Service<IGameMediator>().FinishDoorSpawned(door);
    RunFrames(2);
    EXPECT_EQ(holder.LevelDistanceProgress(), 0);
}

TEST_F(Hud, APanelWithOneBoostOffersItAgain) {
    Start({.level = 4});
    // Marks the panel's only boost as the one shown last. A choice that insisted on a different
    // one would find nothing to offer.
    Record().ProgressData.LastShownBoostIndex = 0;
    Host::Object& panel = AddToCanvas(R"(
        RectTransform: {size: 200}
        MainBoostDisplay: {boostButtons: [Only], rectTransform: ., startPositionRT: Away}
        children:
          Away: {RectTransform: {position: [400, 0]}}
          Only: {include: Screens/Offers/BoostButton})");
    RunFrames(2);
    EXPECT_TRUE(panel.FindObject("Only")->ActiveSelf());
    EXPECT_EQ(Record().ProgressData.LastShownBoostIndex, 0);
}

TEST_F(Hud, TheLocationBarMarksPassedLevelsAndStopsAtItsLastBar) {
    Start({.level = 10});
    // At level 10 the ninth bar is passed and the tenth is not. The boss bar keeps its own look
    // while it lies ahead.
    EXPECT_EQ(ImageOf("Bars/Level9").GetSprite()->Name(), "BarPassed");
    EXPECT_EQ(ImageOf("Bars/Level10").GetSprite()->Name(), "BarPlain");
    EXPECT_EQ(ImageOf("Bars/Level15").GetSprite()->Name(), "BarBoss");

    Host::Object& shortRow =
        AddToCanvas("{include: Screens/Menu/LocationBar, LevelRotationView: {levelBarsImages: [Level1, Level2]}}");
    RunFrames(3);
    EXPECT_FLOAT_EQ(shortRow.FindObject("Arrow")->GetTransform().Position().x,
                    shortRow.FindObject("Level2")->GetTransform().Position().x);
}

TEST_F(Hud, TheAlternativeRowTellsPassedCurrentArmoryAndBonusLevelsApart) {
    Start({.level = 6, .flow = Karvel::Flow::Alternative});
    // Bars are numbered within the location. Level 6 stands on bar 4, so bar 3 is the bonus level
    // 5 and bar 2 the armory level 4.
    const auto bar = [](int level) -> Host::Image& {
        return ImageOf("MainMenuScreen/LocationContract/Level" + std::to_string(level));
    };
    // The colour is copied first, so that the flash can be seen as a difference a moment later.
    const Host::Color current = bar(4).GetColor();
    RunFor(0.2f);

    EXPECT_NE(bar(1).GetColor(), Host::White);
    EXPECT_NE(bar(4).GetColor(), current) << "the current level flashes";
    EXPECT_EQ(ImageOf("MainMenuScreen/LocationContract/Boss").GetColor(), Host::White);
    EXPECT_EQ(bar(3).GetSprite()->Name(), "BarGold");
    EXPECT_EQ(bar(2).GetSprite()->Name(), "BarArmory");
    EXPECT_FALSE(bar(5).GetObject().ActiveSelf()) << "the last level is the boss's portrait";
}

TEST_F(Hud, TheTogglesSwitchTheRecordTheMixerAndTheirIcons) {
    Start();
    Tap("SettingsButton");
    Tap("MusicButton");
    Tap("SfxButton");
    // Clears what the first two toggles left, so the count below covers just the two taps on
    // vibration.
    TakeJournal();
    Tap("VibrationButton");

    const Data::SettingsData& settings = Record().SettingsData;
    EXPECT_FALSE(settings.IsMusicOn || settings.IsSFXOn || settings.IsVibrationOn);
    const auto& mixer = *Host::Resources::Load<Host::AudioMixer>("Audio/Mixer");
    // The mixer is checked as well as the record, since a stored setting alone would silence
    // nothing.
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), Host::AudioMixer::Silence);
    EXPECT_EQ(mixer.GetFloat("SFXVolume"), Host::AudioMixer::Silence);
    EXPECT_EQ(ImageOf("MusicButton/Icon").GetSprite()->Name(), "MusicOff");

    Tap("VibrationButton");
    // Vibration was switched off and on again since the journal was cleared, yet one pulse is
    // recorded.
    EXPECT_EQ(std::ranges::count(TakeJournal(), "haptic LightImpact"), 1) << "only switching it on is felt";
    EXPECT_EQ(ImageOf("VibrationButton/Icon").GetSprite()->Name(), "Vibration");
}

TEST_F(Hud, TheGuideLineFollowsItsPathUntilTheCreatureReachesIt) {
    Start();
    Host::Object& guide = Spawn(R"(
        position: [0, 0, 3]
        layer: CreatureZone
        BezierPath: {points: [[0, 0, 0], [0, 0, 8]]}
        LineRenderer: {style: Dots}
        LineFromPath: {lineRenderer: ., path: ., resolution: 0.25}
        BoxCollider: {size: [10, 4, 1], trigger: true}
        DottedLineHider:)");
    RunFrames(2);
    const auto points = guide.Find<Host::LineRenderer>()->Points();
    // A resolution of 0.25 gives four points, at 0, 0.25, 0.5 and 0.75 of the path. The last lies
    // 0.75 * 8 = 6 along it, and the guide's own place at z 3 makes that 9.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_THAT(points.back(), IsNear(Host::Vec3(0, 0, 9), 0.05));

    // The creature walks forward into the trigger box, and that is what must switch the guide off.
    Steer({0, 1});
    EXPECT_TRUE(RunUntil([&] { return !guide.ActiveSelf(); }, 3));
}

TEST_F(Hud, TheConnectionPopUpStopsTimeAndSurvivesBeingShownWhileItHides) {
    Start();
    auto& checker = *AddToCanvas("include: Screens/NoConnection").Find<UI::InternetConnectionChecker>();
    // The three calls follow each other without a frame between them, so the hiding has begun but
    // not ended when the pop-up is wanted again.
    checker.TryShowPopUp();
    checker.TryHidePopUp();
    checker.TryShowPopUp();
    RunFor(1);
    EXPECT_TRUE(IsShown("NoConnectionView"));
    EXPECT_EQ(Host::Time::Scale(), 0);

    // Trying again lets the game go on only when the device is online.
    const bool isOnline = Host::Device::IsInternetReachable();
    Tap("NoConnectionView/tryAgainButton");
    RunFor(1);
    EXPECT_EQ(IsShown("NoConnectionView"), !isOnline);
    // Hides the pop-up for a machine that is offline. Online it has gone already, and the call
    // must do no harm. In both cases time has to run at full speed again.
    checker.TryHidePopUp();
    RunFor(1);
    EXPECT_FALSE(IsShown("NoConnectionView"));
    EXPECT_EQ(Host::Time::Scale(), 1);
}

} // namespace
} // namespace Testing
