#include "playtest/Finger.h"

#include <fmt/format.h>

#include "host/platform/Screen.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Widget.h"
#include "host/widgets/WidgetQueries.h"
#include "playtest/Failure.h"
#include "playtest/GameView.h"
#include "playtest/ObjectPath.h"
#include "services/input/Joystick.h"

namespace Karvel::Playtest {
namespace {

using Kind = Host::PointerEvent::Kind;

/// Where a thumb tries to go down, as fractions of the screen.
constexpr Host::Vec2 ThumbSpots[]{{0.5f, 0.18f}, {0.5f, 0.4f}, {0.5f, 0.55f}, {0.3f, 0.68f}};

std::optional<Host::Vec2> FreeSpotOn(const Scripts::Joystick& joystick) {
    for (const Host::Vec2& spot : ThumbSpots) {
        const Host::Vec2 point = spot * Host::Vec2(Host::Screen::Size());
        if (Host::Widgets::TouchTakerAt(point) == &joystick.GetObject()) {
            return point;
        }
    }
    return std::nullopt;
}

/// Visits every widget at or below an object, depth first: those with a rectangle of their own, and those that fill
/// their parent's.
template <class Visitor>
void ForEachWidget(const Host::Object& object, Visitor& visit) {
    if (object.Find<Host::RectTransform>() || object.Find<Host::Widget>()) {
        visit(object);
    }
    for (const Host::Object* child : object.Children()) {
        ForEachWidget(*child, visit);
    }
}

} // namespace

bool Finger::Drag(const Host::Vec2& direction) {
    const Host::Ref<Scripts::Joystick> joystick = &Service<Scripts::Joystick>();
    // A screen that opens, or a new level, takes the joystick from under the finger.
    if (!_heldAt || !joystick->IsVisible()) {
        const std::optional<Host::Vec2> spot = FreeSpotOn(*joystick);
        if (!spot) {
            return false;
        }
        if (_heldAt) {
            Host::Input::PushPointer({Kind::Up, *_heldAt});
        }
        _heldAt = spot;
        Host::Input::PushPointer({Kind::Down, *spot});
        _runFrame();
    }
    if (joystick) {
        _heldAt = joystick->ScreenPointFor(direction);
        Host::Input::PushPointer({Kind::Move, *_heldAt});
    }
    _runFrame();
    return true;
}

void Finger::Lift() {
    if (const std::optional<Host::Vec2> point = std::exchange(_heldAt, std::nullopt)) {
        Host::Input::PushPointer({Kind::Up, *point});
        _runFrame();
    }
}

void Finger::Tap(std::string_view path) {
    Lift();
    std::string complaint = fmt::format("no active widget's path ends in {}", path);
    std::optional<Host::Vec2> target;
    const auto consider = [&](const Host::Object& widget) {
        if (target || !widget.ActiveInHierarchy() || !PathEndsIn(widget.Path(), path)) {
            return;
        }
        const Host::Vec2 centre = Host::Widgets::ScreenCentre(widget);
        if (CanReach(widget)) {
            target = centre;
            return;
        }
        const Host::Object* taker = Host::Widgets::TouchTakerAt(centre);
        complaint = fmt::format("a touch on {} goes to {}", widget.Path(), taker ? taker->Path() : "nothing");
    };
    for (const Host::Scene* scene : Host::Scenes::All()) {
        ForEachWidget(scene->Root(), consider);
    }
    if (!target) {
        throw Failure(complaint);
    }
    TapAt(*target);
}

void Finger::TapAt(const Host::Vec2& point) {
    Lift();
    // Both in one frame, so that a widget that is still sliding in cannot slip away in between.
    Host::Input::PushPointer({Kind::Down, point});
    Host::Input::PushPointer({Kind::Up, point});
    _runFrame();
}

void Finger::Press(Host::Key key) {
    Host::Input::PushKey(key, true);
    _runFrame();
    Host::Input::PushKey(key, false);
}

bool Finger::CanReach(const Host::Object& widget) {
    const Host::Object* taker = Host::Widgets::TouchTakerAt(Host::Widgets::ScreenCentre(widget));
    return taker && taker->IsInside(widget);
}

} // namespace Karvel::Playtest
