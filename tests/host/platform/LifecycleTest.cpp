/*
 * Checks what components hear when the application gains or loses focus, goes to the background or
 * closes, and that no frames run in the background. The tests drive Lifecycle directly and read
 * the log of a Listener, which is filled during the calls themselves and not only in frames.
 */
#include "host/platform/Lifecycle.h"
#include "support/HostTest.h"

namespace {

using namespace Host;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears of the application as a whole, and counts its frames.
class Listener final : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    int frames = 0;

private:
    void OnUpdate() override { ++frames; }
    void OnApplicationFocus(bool hasFocus) override { heard.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { heard.emplace_back(isPaused ? "pause" : "resume"); }
};

class LifecycleTest : public Testing::HostTest {
protected:
    Listener& listener = Object::Create("Listener").Add<Listener>();
    Lifecycle lifecycle{engine};
};

TEST_F(LifecycleTest, FocusComesAtTheStartAndTheBackgroundStopsTheFrames) {
    RunFrames(1);
    EXPECT_THAT(listener.Take(), ElementsAre("focus"));

    lifecycle.SetInBackground(true);
    // Repeating the state that already holds must send nothing, so the log below has one pair and
    // not two.
    lifecycle.SetInBackground(true);
    EXPECT_THAT(listener.Take(), ElementsAre("blur", "pause"));
    RunFrames(5);
    // Still the one frame from before: the five frames in the background reached no OnUpdate.
    EXPECT_EQ(listener.frames, 1);

    lifecycle.SetInBackground(false);
    // The way back mirrors the way out: focus goes first and returns last.
    EXPECT_THAT(listener.Take(), ElementsAre("resume", "focus"));
    RunFrames(1);
    EXPECT_EQ(listener.frames, 2);
}

TEST_F(LifecycleTest, ClosingSendsThePauseButAQuitOfTheGamesOwnSendsNothing) {
    RunFrames(1);
    listener.Take();
    lifecycle.Close();
    EXPECT_THAT(listener.Take(), ElementsAre("blur", "pause"));

    lifecycle.SetInBackground(false);
    // Clears the log after the return, so that only the quit is measured.
    listener.Take();
    // With Quit called first, the Close that follows must not send blur and pause.
    engine.Quit();
    lifecycle.Close();
    EXPECT_THAT(listener.Take(), IsEmpty());
}

} // namespace
