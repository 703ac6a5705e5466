/*
 * Double-buffers the input of a run. The Push functions add to next, and once a frame's Platform
 * phase has swapped the batches, the readers see that input in current. What is pushed after the
 * swap therefore waits for the following one.
 */
#include "host/platform/Input.h"

#include "host/engine/Engine.h"
#include "host/platform/InputQueue.h"

namespace Host {

InputQueue::InputQueue() {
    App().RunInPhase(Phase::Platform, [this] {
        std::swap(current, next);
        next.pointerEvents.clear();
        next.text.clear();
        next.wentDown.reset();
        // The swap leaves next with an older batch's keys, so the held state is copied over.
        // Without this, a key that gets no new event would fall back to stale state.
        next.held = current.held;
    });
}

namespace Input {

std::span<const PointerEvent> PointerEvents() {
    return PerRun<InputQueue>().current.pointerEvents;
}

std::string_view TypedText() {
    return PerRun<InputQueue>().current.text;
}

bool WentDown(Key key) {
    return PerRun<InputQueue>().current.wentDown[static_cast<std::size_t>(key)];
}

float Axis(InputAxis axis) {
    const auto& held = PerRun<InputQueue>().current.held;
    const auto either = [&held](Key letter, Key arrow) {
        return held[static_cast<std::size_t>(letter)] || held[static_cast<std::size_t>(arrow)] ? 1.0f : 0.0f;
    };
    // Opposite keys cancel: D with Left gives 1 - 1 = 0, while D with Right is still 1.
    return axis == InputAxis::Horizontal ? either(Key::D, Key::Right) - either(Key::A, Key::Left)
                                         : either(Key::W, Key::Up) - either(Key::S, Key::Down);
}

void SetMultiTouch(bool enabled) {
    PerRun<InputQueue>().isMultiTouch = enabled;
}

void PushPointer(const PointerEvent& event) {
    PerRun<InputQueue>().next.pointerEvents.push_back(event);
}

void PushKey(Key key, bool isDown) {
    InputQueue::Batch& next = PerRun<InputQueue>().next;
    const auto index = static_cast<std::size_t>(key);
    // A key pressed and released within one batch still counts as gone down, though held ends up
    // false.
    next.wentDown[index] = next.wentDown[index] || isDown;
    next.held[index] = isDown;
}

void PushText(std::string_view text) {
    PerRun<InputQueue>().next.text += text;
}

} // namespace Input
} // namespace Host
