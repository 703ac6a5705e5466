/*
 * Flattens the canvases' object trees into a sorted list of entries and uses it to decide who gets
 * the pointer. Step runs in the pointer phase: a press gathers the list, picks a taker and stores
 * its handler, which then receives the moves and the release. The entries live in one shared
 * vector that the next Gather overwrites, so a span or an entry pointer must not be kept across
 * calls.
 */
#include "host/widgets/WidgetSystem.h"

#include "host/Host.h"
#include "host/platform/Screen.h"
#include "host/widgets/Canvas.h"

namespace Host {
namespace {

/// Beyond anything that is laid out, and small enough to calculate with.
constexpr Rect Unclipped{Vec2(-1e5f), Vec2(1e5f)};

bool TakesTouch(const WidgetSystem::Entry& entry, const Vec2& point) {
    if (!entry.canvas->IsOnScreen() || !entry.state.takesTouches ||
        !entry.state.clip.Contains(entry.canvas->ScreenToLocal(point))) {
        return false;
    }
    const Transform& transform = entry.component->GetTransform();
    const Vec3 scale = transform.Scale();
    // A flattened transform has no inverse, so this must come before the point is carried into
    // local space.
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    const Vec2 local = transform.InverseTransformPoint(Vec3(point, 0));
    // A handler that is no widget has no shape of its own, so the nearest rectangle stands in for
    // it.
    return entry.widget ? entry.widget->TakesTouchAt(local)
                        : transform.GetObject().FindInParents<RectTransform>()->LocalRect().Contains(local);
}

/// Whether the entry spans the whole screen, give or take a pixel.
bool CoversScreen(const WidgetSystem::Entry& entry, const Rect& screen) {
    const Rect covered = entry.component->GetObject().FindInParents<RectTransform>()->ScreenRect().Grown(1);
    return covered.Contains(screen.min) && covered.Contains(screen.max);
}

} // namespace

WidgetSystem::WidgetSystem() {
    App().RunInPhase(Phase::Pointer, [this] { Step(); });
}

std::span<const WidgetSystem::Entry> WidgetSystem::Gather() {
    _entries.clear();
    for (Canvas* canvas : _canvases) {
        canvas->FitToScreen();
        Visit(canvas->GetObject(), *canvas, canvas->SortOrder(), {.tint = White, .clip = Unclipped});
    }
    // False sorts before true, which puts the world's canvases at the back. The sequence settles
    // equal sort orders, because this sort is not stable: later siblings and children then lie
    // over what was visited before them.
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        return std::tuple(entry.canvas->IsOnScreen(), entry.sortOrder, entry.sequence);
    });
    return _entries;
}

const WidgetSystem::Entry* WidgetSystem::TakerAt(std::span<const Entry> entries, const Vec2& point) {
    // A touch in the bars of a wider window is tested at the picture's nearest edge, and reaches only what covers the
    // whole picture, such as a joystick or a shade: a button at the edge is not pressed from afar.
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const bool isBeside = !screen.Contains(point);
    // On a screen 800 wide, a touch at x = 900 is tested at 799.5, just inside the edge.
    const Vec2 probe = isBeside ? glm::clamp(point, screen.min, screen.max - 0.5f) : point;
    // Entries run from back to front, so the first match from the end is the topmost.
    const auto taker = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
        return TakesTouch(entry, probe) && (!isBeside || CoversScreen(entry, screen));
    });
    if (taker == entries.rend()) {
        return nullptr;
    }
    // A handler goes before the blocking picture on its own object, in whichever order they are written.
    const Object* object = &taker->component->GetObject();
    // One object's entries are pushed in a row and share a sort order, so they are still
    // neighbours after sorting, and the walk can stop at the first other object.
    for (auto twin = taker; twin != entries.rend() && &twin->component->GetObject() == object; ++twin) {
        if (twin->handler) {
            return &*twin;
        }
    }
    return &*taker;
}

Mat4 WidgetSystem::ToCanvas(const Transform& transform, const Canvas& canvas) {
    // Applied from right to left: local to world, then world to canvas.
    return glm::inverse(canvas.GetTransform().LocalToWorld()) * transform.LocalToWorld();
}

// The state and sort order are passed by value, so what an object changes reaches its children but
// not its siblings.
void WidgetSystem::Visit(const Object& object, const Canvas& canvas, int sortOrder, WidgetState state) {
    const std::size_t first = _entries.size();
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        // A Canvas below the one being visited ends this branch, even when it is disabled, since
        // the active check comes later. Entries already pushed for the object's earlier components
        // are taken back.
        if (&object != &canvas.GetObject() && typeid(component) == typeid(Canvas)) {
            _entries.resize(first);
            return;
        }
        if (!component.IsActiveAndEnabled() || typeid(component) == typeid(RectTransform)) {
            continue;
        }
        auto* widget = dynamic_cast<Widget*>(&component);
        auto* handler = dynamic_cast<IPointerHandler*>(&component);
        if (widget) {
            widget->Modify(state, canvas);
        }
        if (widget || handler) {
            _entries.push_back({&component, widget, handler, &canvas, sortOrder, _entries.size(), state});
        } else if (typeid(component) == typeid(SortingOverride)) {
            sortOrder = static_cast<const SortingOverride&>(component).SortOrder();
        }
    }
    // A later component may have changed the state or order after an earlier one was pushed, so
    // the final values are written to the whole object. A SortingOverride of 5 listed after a
    // picture still gives that picture order 5.
    for (Entry& entry : std::span(_entries).subspan(first)) {
        entry.sortOrder = sortOrder;
        entry.state = state;
    }

    for (const Object* child : object.Children()) {
        if (child->ActiveSelf()) {
            Visit(*child, canvas, sortOrder, state);
        }
    }
}

void WidgetSystem::Step() {
    for (Canvas* canvas : _canvases) {
        canvas->FitToScreen();
    }
    DropLostHolder();
    for (const PointerEvent& event : Input::PointerEvents()) {
        Guarded([&] { Route(event); });
        // A handler may have switched off the touched component, so this is checked again before
        // the next event.
        DropLostHolder();
    }
}

// The holder is a raw pointer to the same component as _lastTouched, and relies on that reference
// to tell when it must be dropped.
void WidgetSystem::DropLostHolder() {
    if (!_lastTouched || !_lastTouched->IsActiveAndEnabled()) {
        _holder = nullptr;
    }
}

void WidgetSystem::Route(const PointerEvent& event) {
    switch (event.kind) {
    case PointerEvent::Kind::Down: {
        const Entry* taker = TakerAt(Gather(), event.position);
        _lastTouched = taker ? taker->component : nullptr;
        // A widget without a handler still takes the touch: the holder is null, and the moves and
        // release that follow go nowhere.
        _holder = taker ? taker->handler : nullptr;
        if (_holder) {
            _holder->OnPointerDown(event);
        }
        break;
    }
    case PointerEvent::Kind::Move:
        if (_holder) {
            _holder->OnDrag(event);
        }
        break;
    case PointerEvent::Kind::Up:
        // Cleared before the call, so the pointer is already free while the handler runs.
        if (IPointerHandler* holder = std::exchange(_holder, nullptr)) {
            holder->OnPointerUp(event);
        }
        break;
    }
}

} // namespace Host
