/*
 * Drives the regional dialogs, the advert-free modes, the tester tools and the small toolbox
 * widgets in the test engine, mostly by tapping objects by their path and letting game time run.
 * The Dialogs tests start the game from a record, a level and a kit text, and AdFreeModes repeats
 * one such test in two modes; the Toolbox tests spawn bare objects or call the code directly.
 * Adverts are judged from the journal, which TakeJournal empties as it hands it over, so a reading
 * covers what happened since the one before. The lengths given to RunFor bracket the delays under
 * test.
 */
#include <fstream>

#include "creature/attacks/CreatureAttack.h"
#include "creature/catalogues/Upgrade.h"
#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/TextInput.h"
#include "host/widgets/WidgetQueries.h"
#include "regional/dialogs/SettingsPanel.h"
#include "regional/dialogs/TouchLong.h"
#include "regional/toolbox/ForbiddenWords.h"
#include "regional/toolbox/GuideManager.h"
#include "regional/toolbox/Highlighters.h"
#include "regional/toolbox/Panels.h"
#include "regional/toolbox/PauseManager.h"
#include "regional/toolbox/SceneSingleton.h"
#include "regional/toolbox/Toasts.h"
#include "regional/trial/TrialSchedule.h"
#include "regional/trial/TryAttackScreen.h"
#include "ui/ScreenTest.h"

namespace {

using namespace Karvel::Scripts::Regional;
using testing::Contains;
using testing::StartsWith;

// Attack 1 is the one thing this record states; the level is passed to Start separately.
constexpr auto PastTheShopTutorial = R"({"AttacksData": {"AttackDatas": [{"Id": 1, "IsUnlocked": true}]}})";

class Dialogs : public Testing::ScreenTest {
protected:
    // Level 11 is in the built-in schedule of 7, 9 and 11, so a kit without a schedule of its own
    // still brings the offer. ASSERT_TRUE returns from this helper alone: the calling test goes on
    // after a failure here.
    void StartTrialOffer(std::string kit = "{}") {
        Start({.record = PastTheShopTutorial, .level = 11, .kit = std::move(kit)});
        BeginPlay();
        ASSERT_TRUE(IsShown("TryAttackScreen"));
    }
};

using Toolbox = Testing::ScreenTest;

// The text holds a first level and a step, parted by '#'. Levels 1 to 12 are asked one by one, so
// a case lists the included levels that fall in this range.
TEST(TrialSchedule, ItReadsTwoIntegersAndOtherwiseLeavesTheBuiltInOneInForce) {
    const std::vector<int> builtIn{7, 9, 11};
    // "2#4" gives 2, 2+4=6 and 10, while 14 is out of range; a step of 0 leaves the single level
    // 5. The step loses its sign, so "3#-4" runs 3, 7, 11, but the start keeps it: "-3#5" goes
    // through 2, 7 and 12. Spaces around a number and a third part are ignored. A missing number,
    // stray characters, a doubled sign or a number too big for an int brings back the built-in
    // levels.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"2#4", {2, 6, 10}},  {"5#0", {5}},         {"7#2", builtIn},           {" +4 #\t3\n", {4, 7, 10}},
        {"3#-4", {3, 7, 11}}, {"-3#5", {2, 7, 12}}, {"10#1#1", {10, 11, 12}},   {"3", builtIn},
        {"3#", builtIn},      {"a#b", builtIn},     {"3#2a", builtIn},          {"+-3#1", builtIn},
        {"- 3#1", builtIn},   {"3 1#1", builtIn},   {"99999999999#1", builtIn},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<int> levels;
        for (int level = 1; level <= 12; ++level) {
            if (TrialSchedule::Parse(text).Includes(level)) {
                levels.push_back(level);
            }
        }
        EXPECT_EQ(levels, expected) << text;
    }
}

// A trial unlocks the live attack object but not its row in the record, so the record never claims
// an attack that was merely tried.
TEST_F(Dialogs, ATriedAttackIsNeverRecordedAndGoesWithTheLevel) {
    StartTrialOffer();
    EXPECT_FALSE(IsShown("Joystick"));
    // The same object must be seen unlocked after the tap and locked again after the win, so the
    // reference is taken while the offer is still up.
    const auto& attack = *Find<TryAttackScreen>().cAttack();
    TapAndWatch("TryAttackScreen/tryButton");
    EXPECT_TRUE(attack.IsUnlocked());
    EXPECT_TRUE(IsShown("Joystick"));
    // The row may be absent or locked; either is right, as long as no row for this attack is
    // unlocked.
    for (const auto& row : Record().AttacksData.AttackDatas) {
        EXPECT_FALSE(row.Id == attack.Id() && row.IsUnlocked);
    }

    Service<Karvel::Scripts::IGameMediator>().LevelEndReached();
    WaitFor(Karvel::FlowState::Won);
    EXPECT_FALSE(attack.IsUnlocked());
}

// A refusal neither unlocks the attack nor closes the offer, so the player can still decline with
// loseItButton. It is the end of the level that takes the screen away.
TEST_F(Dialogs, ARefusedTrialStaysOnOfferUntilTheLevelEnds) {
    StartTrialOffer("rewarded: refused");
    TapAndWatch("TryAttackScreen/tryButton");
    EXPECT_TRUE(IsShown("TryAttackScreen/loseItButton"));
    EXPECT_FALSE(Find<TryAttackScreen>().cAttack()->IsUnlocked());

    Service<Karvel::Scripts::IGameMediator>().LevelEndReached();
    RunFor(1);
    EXPECT_FALSE(IsShown("TryAttackScreen"));
}

TEST_F(Dialogs, TheExitDialogGivesTimeBackOrSavesAndQuits) {
    Start({.record = PastTheShopTutorial, .level = 4});
    struct Stranger : Host::Owner {
    } stranger;
    int strangerHeard = 0;
    // These listeners are added before the dialog opens and must stay silent when it does: the
    // taps on btn_stay and btn_sure below may reach the dialog's own handlers, but not these.
    for (const auto button : {"btn_sure", "btn_stay", "btn_close"}) {
        FindObject(std::string("QuitScreen/") + button).Find<Host::Button>()->Clicked.Add(&stranger, [&] {
            ++strangerHeard;
        });
    }
    // Half speed tells a restored scale from one merely set to 1, and 0.5 is exact in a float, so
    // it can be compared with equality.
    Host::Time::SetScale(0.5f);
    // The second press finds the dialog already open. It must not ask for another advert, nor take
    // the present scale of 0 for the one to give back.
    Press(Host::Key::Escape);
    Press(Host::Key::Escape);
    EXPECT_EQ(Host::Time::Scale(), 0);
    EXPECT_THAT(TakeJournal(), Contains("openAd exit_game").Times(1));
    Tap("QuitScreen/btn_stay");
    EXPECT_EQ(Host::Time::Scale(), 0.5f);

    // A number unlikely to turn up by chance, so finding it in the file shows that leaving wrote
    // the current coins.
    Coins() = 4321;
    Press(Host::Key::Escape);
    Tap("QuitScreen/btn_sure");
    EXPECT_TRUE(engine.WantsToQuit());
    EXPECT_EQ(strangerHeard, 0);
    std::string saved;
    // With '\0' as the delimiter getline reads past the line ends and takes the whole text file.
    std::getline(std::ifstream(saveFolder.Path() / "save.json"), saved, '\0');
    EXPECT_THAT(saved, testing::HasSubstr("4321"));
}

TEST_F(Dialogs, TheSettingsSwapThePushSlotForTheBannerAndHideWhatTheChannelLacks) {
    Start({.level = 2});
    // Drops what the start-up wrote, so the next reading holds only what the tap on the gear
    // caused.
    TakeJournal();
    Tap("SettingsButton");
    EXPECT_THAT(TakeJournal(),
                testing::AllOf(Contains("closeAd mini_video"), Contains(StartsWith("openNativeAd load_msg"))));
    for (const auto hidden :
         {"SettingsPanel/hiddenText", "SettingsPanel/Mail", "SettingsPanel/btn_moreGame", "SettingsPanel/GM"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }

    // The backdrop keeps the menu from being touched, and only the gear closes the panel, turning back as it does.
    const auto& playButton = FindObject("MainMenuScreen/playButton");
    EXPECT_EQ(Host::Widgets::TouchTakerAt(Host::Widgets::ScreenCentre(playButton))->Name(), "bg");
    Tap("SettingsPanel/bg");
    RunFor(0.5f);
    EXPECT_TRUE(Find<SettingsPanel>().IsOpened());
    Tap("SettingsButton");
    EXPECT_FALSE(Find<SettingsPanel>().IsOpened());
    // The push slot does not come back at the moment of closing but within the next half second,
    // hence two readings with a wait between them.
    EXPECT_THAT(TakeJournal(), testing::Not(Contains(testing::HasSubstr("mini_video"))));
    RunFor(0.5f);
    EXPECT_THAT(TakeJournal(), Contains(testing::HasSubstr("mini_video")));
    // The w of a rotation is the cosine of half its angle, and its sign does not matter: no turn
    // gives 1 and a full turn gives -1. The tolerance lets the icon be off by about 1.6 degrees.
    EXPECT_NEAR(std::abs(FindObject("SettingsButton/Icon").GetTransform().LocalRotation().w), 1, 1e-4f);
    BeginPlay();
}

// The parameter picks the way into the mode: true goes through the tester query and a button in
// the settings, false through the IsPingCe query alone.
class AdFreeModes : public Dialogs, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(, AdFreeModes, testing::Bool(),
                         [](const auto& test) { return test.param ? "Material" : "Review"; });

// Rewarded adverts are unavailable in both kits, so the upgrade can only come from the mode
// itself. The engine must not pause either, since no advert takes the screen.
TEST_P(AdFreeModes, RewardsComeAtOnceAndNoAdvertIsShown) {
    const bool isMaterial = GetParam();
    Start({.record = PastTheShopTutorial,
           .level = 4,
           .kit = isMaterial ? "{rewarded: unavailable, queries: {ISTEST: true}}"
                             : "{rewarded: unavailable, queries: {IsPingCe: true}}"});
    Tap("SettingsButton");
    if (isMaterial) {
        Tap("SettingsPanel/removeAdsButton");
    }
    // Closing the settings would normally bring the push slot back, so the journal is emptied just
    // before that and read once at the end. The second of running time is longer than the half
    // second in which the slot returns in the settings test.
    TakeJournal();
    Tap("SettingsButton");
    RunFor(1);

    Tap("Upgrades/Speed/button");
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_EQ(Host::Resources::Load<Karvel::Scripts::Game::Player::Upgrade>("Upgrades/Speed")->CurrentLevel(), 2);
    Tap("ShopButton/button");
    RunFor(1.5f);
    // Only the banner of the start-up remains: no advert card, interstitial or push slot.
    const auto journal = TakeJournal();
    EXPECT_THAT(journal, testing::Not(Contains(testing::AnyOf(StartsWith("openAd level_up"), "openAd game_fail"))));
    EXPECT_THAT(journal, testing::Not(Contains(testing::HasSubstr("mini_video"))));
}

// The query ISTEST brings out the coin and level buttons, which the settings hide in an ordinary
// start.
TEST_F(Dialogs, TestersGetCoinsLevelsAndTheDebugScreen) {
    Start({.level = 2, .kit = "{queries: {ISTEST: true, ISOPPO: true}, config: {Email: help@karvel.example}}"});
    Tap("SettingsButton");
    EXPECT_EQ(TextOf("SettingsPanel/Mail"), "反馈邮箱：help@karvel.example");
    const float coins = Coins();
    Tap("SettingsPanel/addCoinButton");
    EXPECT_EQ(Coins(), coins + 50000);

    // The order counts: the refused texts come first and must leave the starting level 2 as it is.
    // Zero, negative and fractional numbers are refused, while spaces and a plus sign are
    // accepted, so " +5 " leads to level 5.
    const std::pair<std::string, int> skips[] = {{"", 2}, {"0", 2}, {"-4", 2}, {"3.5", 2}, {" +5 ", 5}, {"12", 12}};
    for (const auto& [text, level] : skips) {
        Find<Host::TextInput>().SetText(text);
        Tap("SettingsPanel/skipLevelButton");
        EXPECT_EQ(Record().ProgressData.Level, level) << text;
    }

    // The first round stops at the required number of taps, which is not yet enough; the second
    // goes one further. The wait of 1.1 between them must drop the count, or the first tap of the
    // second round would already open the screen and the check before the next tap would fail.
    for (const int taps : {TouchLong::RequiredTaps, TouchLong::RequiredTaps + 1}) {
        RunFor(1.1f);
        for (int i = 0; i < taps; ++i) {
            EXPECT_FALSE(engine.IsPaused());
            Tap("SettingsPanel/Title");
        }
    }
    RunFrames(2);
    EXPECT_TRUE(engine.IsPaused()) << "the debug screen is a page of the kit";
}

// The two panels treat a second request differently. The tip takes the new text but keeps its old
// timing, so it is gone 0.3 after being asked again. The other panel starts over: it is still
// there 2.3 after the second request and gone at 2.6.
TEST_F(Toolbox, AToastAskedAgainChangesItsTextOrStartsOver) {
    Spawn("{Canvas: {}, children: {Tips: {include: Regional/TipsPanel}, Dia: {include: Regional/DiaPanel}}}");
    TipsPanel::Instance->DisPlay("", 2);
    DiaPanel::Instance->DisPlay("first", 2, 0);
    EXPECT_EQ(TextOf("Tips/tips"), "广告未加载");

    RunFor(1);
    TipsPanel::Instance->DisPlay("second", 2);
    DiaPanel::Instance->DisPlay("second", 2, 1);
    EXPECT_EQ(TextOf("Tips/tips"), "second");
    RunFor(0.3f);
    EXPECT_FALSE(IsShown("Tips/bg"));
    RunFor(2);
    EXPECT_TRUE(IsShown("Dia/passlel"));
    EXPECT_FALSE(IsShown("Dia/sign"));
    RunFor(0.3f);
    EXPECT_FALSE(IsShown("Dia/bg"));
}

// Time stands still while any object holds a token. Both of the removals for the first object, one
// with true and one with false, leave the scale at 0 because the second still holds its own.
TEST_F(Toolbox, TimeRunsAgainWhenTheLastTokenGoes) {
    auto& pauses = *Spawn("PauseManager:").Find<PauseManager>();
    Host::Object& first = Host::Object::Create("First");
    Host::Object& second = Host::Object::Create("Second");
    pauses.AddPauseToken(first);
    pauses.AddPauseToken(first);
    pauses.AddPauseToken(second);
    pauses.RemovePauseToken(first, true);
    pauses.RemovePauseToken(first, false);
    EXPECT_EQ(Host::Time::Scale(), 0);
    pauses.RemovePauseToken(second, true);
    EXPECT_EQ(Host::Time::Scale(), 1);
}

TEST_F(Toolbox, AGuideLeavesOnlyItsStepOpen) {
    // A, B and C have size 100 and centres at least 360 apart, the nearest being 200 across and
    // 300 up from each other, so a touch at one centre cannot land on another of them.
    Spawn(R"(
Canvas:
GuidManager: {guid: [A, B]}
children:
  Other: {Button: {}}
  A: {RectTransform: {size: 100, position: [-200, 0]}, Button: {}}
  B: {RectTransform: {size: 100, position: [200, 0]}, Button: {}}
  C: {RectTransform: {size: 100, position: [0, 300]}, Button: {}}
  Hint: {active: false, RectTransform: {}}
  Ak: {GuidAkManager: {guid: [D]}, children: {D: {RectTransform: {size: 100}}}}
)");
    // The result is dereferenced at once, so something must take the touch at every point asked
    // about.
    const auto takerOver = [](std::string_view name) {
        return Host::Widgets::TouchTakerAt(Host::Widgets::ScreenCentre(FindObject(name)))->Name();
    };
    auto& guide = Guider::GuideManager::inst();
    // Extra open targets and things to show must be listed before Display. Hide empties both
    // lists, so they have to be filled again for another step.
    guide.appendTargets().push_back(FindObject("C").Find<Host::RectTransform>());
    guide.guideContents().push_back(&FindObject("Hint"));
    // Steps count from 0, so 1 is B. A, a step that is not current, lies under the mask like
    // everything else that was not listed.
    GuidManager::instance->Display(1);
    EXPECT_EQ(takerOver("A"), "GuideMask");
    EXPECT_EQ(takerOver("B"), "B");
    EXPECT_EQ(takerOver("C"), "C");
    EXPECT_TRUE(IsShown("Hint"));
    GuidManager::instance->Hide();
    EXPECT_EQ(takerOver("B"), "Other");
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_TRUE(guide.appendTargets().empty() && guide.guideContents().empty());

    // The second highlighter remembers its step for the whole run, apart from the first.
    EXPECT_EQ(GuidAkManager::currentIndex(), -1);
    GuidAkManager::Instance->Display(0);
    EXPECT_EQ(GuidAkManager::currentIndex(), 0);
    // Hiding the first guide did not reset its index, and showing the other one does not touch it.
    EXPECT_EQ(GuidManager::instance->currentIndex(), 1);
    EXPECT_EQ(takerOver("A"), "GuideMask");
}

// The button waits at scale 0 and then grows. Switched off and on while at 0, it must still know
// the 2 it was spawned with; reading its size anew at that moment would leave it at 0 for good.
TEST_F(Toolbox, ADelayedButtonThatWasCutShortStillGrowsToItsSize) {
    Host::Object& button = Spawn("{scale: 2, DelayDisplayButton: {}}");
    RunFor(0.9f);
    EXPECT_EQ(button.GetTransform().LocalScale().x, 0);
    button.SetActive(false);
    button.SetActive(true);
    RunFor(1.3f);
    EXPECT_EQ(button.GetTransform().LocalScale().x, 2);
}

TEST_F(Toolbox, ASingletonIsMadeOnDemandAndAgainAfterItsEnd) {
    // The object made on demand takes its name from this class, as the last check shows.
    class Lonely final : public SceneSingleton<Lonely> {};

    const Host::Ref first = &Lonely::Instance();
    EXPECT_EQ(&Lonely::Instance(), first.Get());
    first->GetObject().Destroy();
    RunFrames(1);
    // IsCreated has to be asked before Instance, which would make a new object and hide the loss
    // of the old one.
    EXPECT_FALSE(Lonely::IsCreated());
    EXPECT_EQ(Lonely::Instance().GetObject().Name(), "Lonely");
}

TEST_F(Toolbox, ForbiddenWordsAreFoundWhateverTheirCaseAndSpacing) {
    // A word counts inside a longer one, in either case, Cyrillic included, and across tabs, line
    // ends and the wide or no-break spaces of Unicode. Full-width letters are not folded to plain
    // ones, so the last name passes. A name that passes comes back unchanged, its spacing
    // included.
    const std::pair<std::string_view, bool> names[] = {
        {"xADMINx", true},
        {"Game Master", true},
        {"gamemaster", true},
        {"GAME\tMASTER\r\n", true},
        {"game\u2003mas\u00A0ter", true},
        {"我是管\u3000理员", true},
        {"Главный АдМиН", true},
        {"МОДЕРАТОР", true},
        {"", false},
        {" \u3000 ", false},
        {"Karvel", false},
        {"Cheap", false},
        {"Passing oneself off as staff", false},
        {"ａｄｍｉｎ", false},
    };
    for (const auto& [name, isForbidden] : names) {
        EXPECT_EQ(Orvo::ForbiddenWords::CheckedName(name, "Player"), isForbidden ? "Player" : name) << name;
    }
}

} // namespace
