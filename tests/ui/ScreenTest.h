#pragma once

#include "flow/IGameMediator.h"
#include "host/widgets/Text.h"
#include "support/GameTest.h"

namespace Testing {

/// The real game, with the few steps that the tests of its screens keep taking.
class ScreenTest : public GameTest {
protected:
    /// Taps a button that asks for a rewarded advert, and sits through whatever comes.
    void TapAndWatch(std::string_view path) {
        Tap(path);
        ASSERT_TRUE(RunUntil([this] { return !engine.IsPaused(); }));
        RunFor(3);
    }

    void WinLevel() {
        BeginPlay();
        Service<Karvel::Scripts::IGameMediator>().LevelEndReached();
        WaitFor(Karvel::FlowState::Won);
    }

    static bool IsShown(std::string_view path) { return FindObject(path).ActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return FindObject(path).Find<Host::Text>()->GetText(); }
    static float& Coins() { return Record().PlayerData.Coins; }
};

} // namespace Testing
