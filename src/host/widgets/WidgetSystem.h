#pragma once

#include <span>
#include <vector>

#include "host/widgets/Pointer.h"
#include "host/widgets/Widget.h"

namespace Host {

class Canvas;

/// Knows the live canvases, lists what is on them, and routes the pointer. Only the host uses it, as
/// PerRun<WidgetSystem>(). It keeps no picture of the scene, so a frame without touches and drawing costs nothing.
class WidgetSystem {
public:
    /// A live widget or pointer handler, with what it has inherited.
    struct Entry {
        Component* component;
        /// One of these two may be null.
        Widget* widget;
        IPointerHandler* handler;
        const Canvas* canvas;
        int sortOrder;
        std::size_t sequence;
        WidgetState state;
    };

    WidgetSystem();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// From the back to the front: the world's canvases, then the screen's. Valid until the next call, and while the
    /// scene stays as it is.
    std::span<const Entry> Gather();

    /// The topmost of the entries that takes a touch at this point of the screen, or null.
    static const Entry* TakerAt(std::span<const Entry> entries, const Vec2& point);

    /// Whoever took the last touch.
    const Component* LastTouched() const { return _lastTouched.Get(); }

    static Mat4 ToCanvas(const Transform& transform, const Canvas& canvas);

private:
    void Visit(const Object& object, const Canvas& canvas, int sortOrder, WidgetState state);
    void Step();
    void DropLostHolder();
    void Route(const PointerEvent& event);

    std::vector<Canvas*> _canvases;
    std::vector<Entry> _entries;
    Ref<Component> _lastTouched;
    /// The last touched component, for as long as it keeps the pointer.
    IPointerHandler* _holder = nullptr;
};

} // namespace Host
