/*
 * Runs the real game inside a test and offers the moves a player has: steering, lifting, tapping
 * and pressing keys. Start writes the save and kit files, launches the game and waits for the
 * menu, and the other helpers act on whatever scene is active then. Input goes through PushPointer
 * or Press, which run a frame for each event, and waits go through Require, which turns a timeout
 * into an exception.
 */
#include "support/GameTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/kit/KitSettings.h"
#include "host/platform/Journal.h"
#include "host/platform/Screen.h"
#include "host/widgets/WidgetQueries.h"
#include "services/input/Joystick.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UIScreen.h"

namespace Testing {

namespace {

using Kind = Host::PointerEvent::Kind;

/// Where a thumb goes down, as fractions of the screen: clear of the menu's buttons.
constexpr Host::Vec2 ThumbSpot{0.5f, 0.45f};

void Require(bool holds, std::string_view complaint) {
    if (!holds) {
        throw std::runtime_error(std::string(complaint));
    }
}

// On a screen of 540 by 960 this is 270, 432.
Host::Vec2 ThumbPoint() {
    return ThumbSpot * Host::Vec2(Host::Screen::Size());
}

} // namespace

GameTest::GameTest() : HostTest(SourceFolder() / "content") {
    Karvel::RegisterGameTypes(engine.Types());
    Host::Journal::SwitchOn();
}

void GameTest::Start(const GameSetup& setup) {
    auto record = nlohmann::json::parse(setup.record);
    // A level of 9 over an empty record gives {"ProgressData": {"Level": 9}}. Other fields of the
    // record stay as they are.
    if (setup.level != 0) {
        record["ProgressData"]["Level"] = setup.level;
    }
    // Both files must be in place before StartGame, or the game would begin without the wanted
    // record and kit.
    saveFolder.Write("save.json", nlohmann::json{{"SKPD", record}}.dump());
    Host::LoadKitFile(saveFolder.Write("kit.yaml", setup.kit));
    Karvel::StartGame(setup.flow);
    engine.SetFocus(true);
    WaitForMenu();
}

void GameTest::BeginPlay() {
    // The finger stays down until play has begun and is lifted after that.
    Steer({0, 1});
    WaitFor(Karvel::FlowState::Gameplay);
    Lift();
}

void GameTest::WaitFor(Karvel::FlowState state, float seconds) {
    Require(RunUntil([state] { return Karvel::CurrentFlowState() == state; }, seconds),
            fmt::format("the flow never reached {}", Host::EnumName(state)));
}

void GameTest::WaitForNextLevel() {
    // The count is taken when this is called, so call it before the load happens. A load that is
    // already over is not noticed, and the wait would run out.
    Require(RunUntil([loads = Host::Scenes::LoadCount()] { return Host::Scenes::LoadCount() > loads; }),
            "no scene was loaded");
    WaitForMenu();
}

void GameTest::Steer(const Host::Vec2& direction) {
    // The first call puts the finger down and runs two frames; later calls move it and run one.
    if (!std::exchange(_isFingerDown, true)) {
        PushPointer(Kind::Down, ThumbPoint());
    }
    // The point is asked for after the finger is down, because some joysticks move their ring to
    // where the touch lands.
    PushPointer(Kind::Move, Service<Karvel::Scripts::Joystick>().ScreenPointFor(direction));
}

void GameTest::Lift() {
    if (std::exchange(_isFingerDown, false)) {
        PushPointer(Kind::Up, ThumbPoint());
    }
}

void GameTest::Tap(std::string_view path) {
    // A finger left on the joystick would otherwise still be down when the tap begins.
    Lift();
    Host::Object& widget = FindObject(path);
    // A widget that is still sliding or growing in would be gone from under the finger as it lifts.
    std::optional<Host::Vec2> last;
    // The first check fails for want of an earlier centre, so at least one frame passes. After
    // that the centre must have moved less than 2 pixels since the last check, and the taker may
    // be the widget or something inside it, such as its label.
    const auto isInReach = [&] {
        const Host::Vec2 centre = Host::Widgets::ScreenCentre(widget);
        const Host::Object* taker = Host::Widgets::TouchTakerAt(centre);
        const auto before = std::exchange(last, centre);
        return taker && taker->IsInside(widget) && before && Host::Distance(*before, centre) < 2;
    };
    Require(RunUntil(isInReach), fmt::format("a touch never reaches {}", path));
    PushPointer(Kind::Down, *last);
    PushPointer(Kind::Up, *last);
}

void GameTest::Press(Host::Key key) {
    for (const bool isDown : {true, false}) {
        Host::Input::PushKey(key, isDown);
        RunFrames(1);
    }
}

Host::Object& GameTest::FindObject(std::string_view path) {
    // The active scene is searched first, so it wins when both have an object at the path.
    for (Host::Scene* scene : {&Host::Scenes::Active(), &Host::Scenes::Application()}) {
        if (Host::Object* object = scene->Root().FindObject(path)) {
            return *object;
        }
    }
    throw std::runtime_error(fmt::format("there is no object {}", path));
}

Karvel::Scripts::Data::PersistentData& GameTest::Record() {
    return Service<Karvel::Scripts::ISaveLoadService>().PersistentData();
}

std::string GameTest::CurrentScreen() {
    const auto* screen = Find<Karvel::Scripts::UI::UIManager>().CurrentScreen();
    return screen ? std::string(screen->TypeName()) : "";
}

std::vector<std::string> GameTest::TakeJournal() {
    std::vector<std::string> lines;
    for (const Host::Journal::Entry& entry : Host::Journal::Take()) {
        // The reference stays valid while the line is built, since nothing is added to the vector
        // until the next entry.
        std::string& line = lines.emplace_back(entry.call);
        for (const auto& argument : entry.args) {
            std::visit([&line](const auto& value) { line += fmt::format(" {}", value); }, argument);
        }
        for (const auto& [key, value] : entry.attributes) {
            line += fmt::format(" {}={}", key, value);
        }
    }
    return lines;
}

void GameTest::WaitForMenu() {
    WaitFor(Karvel::FlowState::MainMenu);
    // The flow can be in the menu while the curtain still covers it. The curtain is looked up
    // after the first wait, so it belongs to the scene that is current by then.
    Require(RunUntil([&curtain = FindObject("Curtain")] { return !curtain.ActiveSelf(); }), "the curtain stays down");
}

void GameTest::PushPointer(Kind kind, const Host::Vec2& position) {
    Host::Input::PushPointer({kind, position});
    RunFrames(1);
}

} // namespace Testing
