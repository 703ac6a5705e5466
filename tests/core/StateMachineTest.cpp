/*
 * Drives a state machine by single ticks and then by its own coroutine, and compares the exact
 * order of calls. The three recorder states write into one shared list, which is emptied whenever
 * it is read.
 */
#include "core/states/SelfRunningStateMachine.h"
#include "services/runtime/CoroutineRunner.h"
#include "support/HostTest.h"

namespace {

using namespace GameCore::Scripts::Utilities::StateMachines;
using testing::ElementsAre;
using testing::IsEmpty;

template <char Name>
struct Recorder final : IState {
    explicit Recorder(std::vector<std::string>& shared) : calls(shared) {}

    void Enter() override { calls.push_back(std::string("enter ") + Name); }
    void Update() override { calls.push_back(std::string("update ") + Name); }
    void Exit() override { calls.push_back(std::string("exit ") + Name); }

    std::vector<std::string>& calls;
};

struct StateMachines : Testing::HostTest {
    // Leaves the list empty, so the next check sees just the calls made since this one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // Declared before the recorders, which keep a reference to it, as the runner is declared
    // before the machine that is built on it.
    std::vector<std::string> calls;
    Recorder<'a'> a{calls};
    Recorder<'b'> b{calls};
    Recorder<'c'> c{calls};
    Karvel::Scripts::Services::Coroutines::CoroutineRunner runner;
    SelfRunningStateMachine machine{runner};
};

TEST_F(StateMachines, TakesOneTransitionATickGlobalOnesFirst) {
    bool alarm = false;
    machine.AddTransition(a, b, [] { return true; });
    // Both ways out of a are open and the one added first wins. The way from b to c is open too,
    // but has to wait for another tick.
    machine.AddTransition(a, c, [] { return true; });
    machine.AddTransition(b, c, [] { return true; });
    machine.AddGlobalTransition(a, [&alarm] { return alarm; });
    machine.SetState(a);
    machine.UpdateTransitionState();
    EXPECT_THAT(TakeCalls(), ElementsAre("enter a", "exit a", "enter b"));

    // From b both the global way to a and the way to c are open, and the global one wins. On the
    // second tick a is already the current state: it is not entered again, and the open way to b
    // is not taken either.
    alarm = true;
    machine.UpdateTransitionState();
    machine.UpdateTransitionState();
    EXPECT_THAT(TakeCalls(), ElementsAre("exit b", "enter a"));
}

TEST_F(StateMachines, TicksAtOnceThenOnceAFrameUntilStopped) {
    machine.SetState(a);
    machine.Run();
    // A second Run must not start a second round of updates: one "update a" is expected here and
    // one in a frame afterwards.
    machine.Run();
    EXPECT_THAT(TakeCalls(), ElementsAre("enter a", "update a"));
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("update a", "update a"));

    machine.Stop();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_FALSE(machine.IsRunning());
}

} // namespace
