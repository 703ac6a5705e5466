/*
 * Picks random acts until a stretch of virtual time has passed. A roll chooses each act, which
 * goes through the shared finger, the session or the screen, and is often followed by a random
 * wait. A tap is first checked for what would take the touch, and is dropped if that is one of the
 * named buttons.
 */
#include "playtest/Monkey.h"

#include "host/Host.h"
#include "host/platform/Screen.h"
#include "host/render/Display.h"
#include "host/widgets/Button.h"
#include "host/widgets/WidgetQueries.h"
#include "playtest/ObjectPath.h"

namespace Karvel::Playtest {
namespace {

constexpr std::string_view QuittingButtons[]{"btn_sure", "confirmButton", "DeleteGameData"};

bool WouldQuit(const Host::Vec2& point) {
    const Host::Object* taker = Host::Widgets::TouchTakerAt(point);
    return taker &&
           std::ranges::any_of(QuittingButtons, [taker](auto name) { return PathEndsIn(taker->Path(), name); });
}

class Monkey {
public:
    Monkey(Session& session, Finger& finger) : _session(session), _finger(finger) {}

    void Act() {
        // A drag that finds no way to the joystick falls through to the next branch: a roll of 30
        // then taps a button.
        const int roll = _random.Range(0, 100);
        // Mostly onwards, or it would never see the end of a level.
        if (roll < 62 && _finger.Drag(Host::Normalized(_random.InsideUnitCircle() + Host::Vec2(0, 0.6f)))) {
            _session.RunFor(_random.Range(0.1f, 1.5f));
        } else if (roll < 82) {
            TapSomeButton();
        } else if (roll < 88) {
            Tap(Host::Vec2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)} * Host::Vec2(Host::Screen::Size()));
        } else if (roll < 94) {
            _finger.Lift();
            _session.RunFor(_random.Range(0.0f, 1.5f));
        } else if (roll < 97) {
            // Any but the one that writes a screenshot.
            const auto key = static_cast<Host::Key>(_random.Range(0, static_cast<int>(Host::Key::Right) + 1));
            _finger.Press(key == Host::Key::P ? Host::Key::Escape : key);
        } else if (roll < 98) {
            // As the window does when it is resized; a thin one leaves a screen a pixel wide.
            Host::Screen::SetSize(Host::Display::ScreenSizeFor({_random.Range(1, 1600), _random.Range(1, 1600)}));
        } else {
            // Both calls belong to one act, since frames in the background count as time but do
            // not run the engine.
            _session.GetLifecycle().SetInBackground(true);
            _session.GetLifecycle().SetInBackground(false);
        }
    }

private:
    void TapSomeButton() {
        // Lifting may run a frame and change the screen, so it comes before the buttons are
        // listed.
        _finger.Lift();
        const std::vector<Host::Button*> buttons = Host::Widgets::ReachableButtons();
        if (!buttons.empty()) {
            const auto index = static_cast<std::size_t>(_random.Range(0, static_cast<int>(buttons.size())));
            Tap(Host::Widgets::ScreenCentre(buttons[index]->GetObject()));
        }
        // Often at once, to catch a screen in the middle of coming or going.
        _session.RunFor(_random.Range(0, 2) == 0 ? 0.02f : _random.Range(0.1f, 0.8f));
    }

    void Tap(const Host::Vec2& point) {
        // The finger goes up before the check, since that may run a frame and bring another widget
        // under the point. TapAt then finds it up already and runs no frame before the touch.
        _finger.Lift();
        if (!WouldQuit(point)) {
            _finger.TapAt(point);
        }
    }

    Session& _session;
    Finger& _finger;
    // The frame count goes into the upper half of the seed, so that a second call later in the run
    // does not simply repeat the first.
    Host::RandomGenerator _random{Host::App().Settings().seed ^ (Host::Time::FrameCount() << 32)};
};

} // namespace

void PlayLikeAMonkey(Session& session, Finger& finger, float seconds) {
    const Host::Int2 size = Host::Screen::Size();
    Monkey monkey(session, finger);
    for (const float end = session.Seconds() + seconds; session.Seconds() < end;) {
        monkey.Act();
    }
    finger.Lift();
    Host::Screen::SetSize(size);
}

} // namespace Karvel::Playtest
