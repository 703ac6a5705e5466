/*
 * Alternates between playing a frame and draining SDL's events until the window is closed or the
 * engine wants to quit. Key, text and pointer events are pushed to Input for a later frame to
 * read, while focus changes go to Lifecycle. Touches and the left mouse button share one pointer,
 * which one finger owns at a time. In the background no frames are played, and the loop waits for
 * events instead.
 */
#include "host/platform/MainLoop.h"

#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>

#include "host/engine/Engine.h"
#include "host/platform/InputQueue.h"
#include "host/platform/Lifecycle.h"
#include "host/render/Display.h"
#include "host/render/Graphics.h"

namespace Host {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A signal does not always interrupt the wait for an event, so the wait ends by itself now and then.
constexpr int BackgroundWaitMilliseconds = 500;

// By position, so that WASD lies under the same fingers on every keyboard.
constexpr std::pair<SDL_Scancode, Key> Keys[]{
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_P, Key::P},           {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
};

/// The mouse takes part as one more finger.
constexpr SDL_FingerID MouseFinger = -1;

class MainLoop {
public:
    MainLoop(Engine& engine, Display& display) : _engine(engine), _display(display), _lifecycle(engine) {
        // Otherwise SDL would also send a mouse event for each touch, and one touch would arrive
        // as two fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    }

    void Run() {
        while (!_isClosed && !_engine.WantsToQuit()) {
            SDL_Event event;
            if (!_lifecycle.IsInBackground()) {
                PlayFrame();
            } else if (SDL_WaitEventTimeout(&event, BackgroundWaitMilliseconds)) {
                Handle(event);
                // Restarts both clocks, so that the time spent in the background does not reach
                // the game as one huge frame.
                _lastFrame = _nextFrame = SteadyClock::now();
            }
            // Empties the queue, including what came in together with the event that ended the
            // wait. Once the engine wants to quit, the remaining events are left alone.
            while (!_engine.WantsToQuit() && SDL_PollEvent(&event)) {
                Handle(event);
            }
        }
        _lifecycle.Close();
    }

private:
    void PlayFrame() {
        const SteadyClock::time_point now = SteadyClock::now();
        // The size is settled before the frame runs, so that the game and the drawing after it
        // work with the same screen.
        _display.FitScreen();
        _engine.RunFrame(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
        Show();

        // A late frame is not made up for with hurried ones.
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / std::max(Graphics::TargetFrameRate(), 1);
        // At 60 frames a second the period is about 16.7 ms. With _nextFrame at 100 ms and the
        // work done at 105, the loop sleeps until 116.7; done at 130, it does not sleep, and the
        // schedule goes on from 130.
        _nextFrame = std::max(_nextFrame + period, SteadyClock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    void Show() {
        _display.Draw();
        _display.Present();
    }

    void Handle(const SDL_Event& event) {
        using enum PointerEvent::Kind;
        switch (event.type) {
        case SDL_QUIT:
            _isClosed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [scancode, key] : Keys) {
                // Repeats are dropped, since each would report the held key as gone down again.
                if (scancode == event.key.keysym.scancode && !event.key.repeat) {
                    Input::PushKey(key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        case SDL_TEXTINPUT:
            Input::PushText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Point(MouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, Vec2(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Point(MouseFinger, Move, Vec2(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as fractions of the window, so they are scaled to the units of
            // mouse positions: 0.5 in a window 400 wide becomes 200.
            Int2 window;
            SDL_GetWindowSize(SDL_GetWindowFromID(event.tfinger.windowID), &window.x, &window.y);
            Point(event.tfinger.fingerId,
                  event.type == SDL_FINGERDOWN ? Down : (event.type == SDL_FINGERUP ? Up : Move),
                  Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window));
            break;
        }
        default:
            break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // The release may go elsewhere once the window has lost focus, so the pointer is
            // lifted here at its last position.
            Lift();
            _lifecycle.SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _lifecycle.SetInBackground(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // No frame will redraw the window in the background, so the picture is fitted and
            // drawn again as it stands.
            if (_lifecycle.IsInBackground()) {
                _display.FitScreen();
                Show();
            }
            break;
        default:
            break;
        }
    }

    void Point(SDL_FingerID finger, PointerEvent::Kind kind, const Vec2& inWindow) {
        // A new finger first lifts the old one, so the game sees Up before the next Down. With
        // multi-touch off, a second finger's Down changes nothing while the first is held.
        if (kind == PointerEvent::Kind::Down && (!_finger || PerRun<InputQueue>().isMultiTouch)) {
            Lift();
            _finger = finger;
        }
        // Drops the moves and the release of a finger that was taken over or ignored, and mouse
        // motion without the button.
        if (_finger != finger) {
            return;
        }
        _pointer = _display.WindowToScreen(inWindow);
        if (kind == PointerEvent::Kind::Up) {
            Lift();
        } else {
            Input::PushPointer({kind, _pointer});
        }
    }

    void Lift() {
        // Clearing the owner and testing it in one step gives one Up for each Down, however often
        // this is called.
        if (std::exchange(_finger, std::nullopt)) {
            Input::PushPointer({PointerEvent::Kind::Up, _pointer});
        }
    }

    Engine& _engine;
    Display& _display;
    Lifecycle _lifecycle;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    // Copies _lastFrame, so it has to be declared after it.
    SteadyClock::time_point _nextFrame = _lastFrame;
    std::optional<SDL_FingerID> _finger;
    Vec2 _pointer;
    bool _isClosed = false;
};

} // namespace

void RunMainLoop(Engine& engine, Display& display) {
    MainLoop(engine, display).Run();
}

} // namespace Host
