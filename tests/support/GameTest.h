#pragma once

#include <string>

#include "app/Game.h"
#include "data/PersistentData.h"
#include "host/platform/Input.h"
#include "support/HostTest.h"

namespace Testing {

struct GameSetup {
    /// JSON, as under "SKPD" in the save file; what it leaves out has its default.
    std::string record = "{}";
    /// Laid over the record, unless it is 0.
    int level = 0;
    Karvel::Flow flow = Karvel::Flow::Live;
    /// YAML, as in a kit file.
    std::string kit = "{}";
};

/// The real game on the real content. What goes wrong in a helper throws, and so ends the test.
class GameTest : public HostTest {
protected:
    /// The game's types are known from the start, so that a test can also spawn them without starting the game.
    GameTest();

    /// Runs until the main menu is up and the curtain has lifted.
    void Start(const GameSetup& setup = {});
    /// Leaves the main menu by a short drag, as a player does, and lifts the finger.
    void BeginPlay();
    void WaitFor(Karvel::FlowState state, float seconds = 10);
    /// Runs until the next scene's main menu is up and the curtain has lifted.
    void WaitForNextLevel();

    /// Holds a finger on the joystick, pushed to a direction. Like all input here, it runs a frame or two.
    void Steer(const Host::Vec2& direction);
    void Lift();
    /// Touches the middle of an object, such as "WinScreen/nextButton", as soon as nothing else would take the touch.
    void Tap(std::string_view path);
    void Press(Host::Key key);

    /// A binding of the active scene or of the application.
    template <class T>
    static T& Service() {
        return Host::Scenes::Active().Services().Resolve<T>();
    }

    /// The first component of a class, active or not.
    template <class T>
    static T& Find() {
        return *Host::Ref<T>(Host::Scenes::Find<T>());
    }

    static Host::Object& FindObject(std::string_view path);
    static Karvel::Scripts::Data::PersistentData& Record();
    /// The class of the screen shown last.
    static std::string CurrentScreen();
    /// The journal's entries since the last call, each as "call arg arg key=value"; sounds and haptics included.
    static std::vector<std::string> TakeJournal();

private:
    void WaitForMenu();
    void PushPointer(Host::PointerEvent::Kind kind, const Host::Vec2& position);

    bool _isFingerDown = false;
};

} // namespace Testing
