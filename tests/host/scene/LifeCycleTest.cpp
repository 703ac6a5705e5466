/*
 * Pins down the order in which objects are built, run and torn down, and what dies with them.
 * Probes write each callback into a trace kept per run, and a hook lets a test act from inside a
 * callback; tests take the trace, which empties it, and compare it line by line. The later tests
 * cover scene loads, routines and events, where the common rule is that nothing owned by a dead
 * object is called again.
 */
#include "host/injection/Installer.h"
#include "host/tweens/Tweens.h"
#include "support/ContentTest.h"

namespace {

using namespace Host;
using testing::ElementsAre;
using testing::IsEmpty;

struct Trace {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeTrace() {
    // Emptying the trace on each read lets a test discard the lines of its setup by calling this
    // and ignoring the result.
    return std::exchange(PerRun<Trace>().lines, {});
}

/// Notes its callbacks as "name.Callback", and runs the test's hook after each.
class Probe : public Component {
public:
    // Off by default, so that the callbacks of each frame do not fill the traces of tests about
    // creation and destruction.
    void Describe(Fields& fields) override { fields.Optional("ticks", _ticks); }
    void Construct(Container& /*container*/) { Note("Construct"); }

    using Component::StartRoutine;

    std::function<void(std::string_view)> hook;

protected:
    void Note(std::string_view callback) {
        // Written before the hook runs, so the line stays even when the hook throws.
        PerRun<Trace>().lines.push_back(GetObject().Name() + "." + std::string(callback));
        if (hook) {
            hook(callback);
        }
    }

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { NoteTick("Step"); }
    void OnUpdate() override { NoteTick("Update"); }
    void OnLateUpdate() override { NoteTick("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void NoteTick(std::string_view callback) {
        if (_ticks) {
            Note(callback);
        }
    }

    bool _ticks = false;
};

class DerivedProbe final : public Probe {
public:
    // Hides the base class's Construct without replacing it: injection calls both, the base's
    // first.
    void Construct() { Note("ConstructDerived"); }
};

struct LevelService : Owner {
    explicit LevelService(Container& /*container*/) {}
    // Leaves a line in the trace, so a test can see when in a scene's end its services go.
    ~LevelService() override { PerRun<Trace>().lines.emplace_back("service gone"); }
};

class LevelInstaller final : public Installer {
    void InstallBindings(Container& container) override { container.BindSingle<LevelService, LevelService>(); }
};

Routine Count(int* count, Delay delay) {
    while (true) {
        // Counts before it waits, so a routine has counted once by the time StartRoutine returns.
        ++*count;
        co_await delay;
    }
}

class LifeCycleTest : public Testing::ContentTest {
protected:
    LifeCycleTest() {
        engine.Types().Add<Probe>();
        // Names the base class as well, whose Construct is expected to run before the derived one.
        engine.Types().Add<DerivedProbe, Probe>();
        engine.Types().Add<LevelInstaller>();
    }

    static Probe& SpawnProbe(const std::string& fields = "") { return *Spawn("Probe: " + fields).Find<Probe>(); }
};

TEST_F(LifeCycleTest, InjectsEverythingThenCreatesTheActiveParentsFirst) {
    Object& root = Spawn(R"(
        DerivedProbe:
        children:
          Hidden: {active: false, Probe: }
          Off: {Probe: {enabled: false}}
    )");
    // All are constructed before any is created, the inactive Hidden included. Off is created but
    // not enabled, and Hidden gets neither call until it becomes active.
    EXPECT_THAT(TakeTrace(), ElementsAre("Object.Construct", "Object.ConstructDerived", "Hidden.Construct",
                                         "Off.Construct", "Object.Create", "Object.Enable", "Off.Create"));

    root.Destroy();
    // Destroy only marks the object. The callbacks come in the next frame, which even delivers the
    // outstanding Start first.
    EXPECT_THAT(TakeTrace(), IsEmpty());
    RunFrames(1);
    // Off was not enabled and so gets no Disable; Hidden was not created and gets nothing.
    EXPECT_THAT(TakeTrace(), ElementsAre("Object.Start", "Object.Disable", "Object.Destroy", "Off.Destroy"));
}

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrderAndStepsWithGameTime) {
    Probe& probe = SpawnProbe("{ticks: true}");
    std::vector<float> stepTimes;
    probe.hook = [&](std::string_view callback) {
        if (callback == "Step") {
            stepTimes.push_back(Time::DeltaTime());
        }
    };
    TakeTrace();
    Tweens::After(&probe, 0, [] { PerRun<Trace>().lines.emplace_back("tween"); });
    // Slightly less than two step lengths, for which two steps are expected, both before the one
    // update. The tween runs between Update and Late.
    engine.RunFrame(2 * Time::StepLength - 0.001f);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Object.Start", "Object.Step", "Object.Step", "Object.Update", "tween", "Object.Late"));

    engine.RunFrame(5);
    // A frame of 5 s is cut to 0.1 s, so a long stall does not become one huge step of game time.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    TakeTrace();

    Time::SetScale(0.5f);
    stepTimes.clear();
    RunFrames(4);
    // Four frames at half speed hold half as many steps, but each step keeps its full length: the
    // scale changes how often steps come, not how long they are.
    EXPECT_THAT(stepTimes, ElementsAre(Time::StepLength, Time::StepLength));
    TakeTrace();

    Time::SetScale(0);
    RunFrames(1);
    // At scale 0 game time stands still and no step comes, while updates go on. A paused engine,
    // below, runs neither.
    EXPECT_THAT(TakeTrace(), ElementsAre("Object.Update", "Object.Late"));

    engine.Pause();
    RunFrames(1);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(LifeCycleTest, AnObjectMayDeactivateItselfWhileItIsCreated) {
    Object& root = Spawn("{active: false, Probe: , children: {Child: {Probe: }}}");
    // Deactivates the root during Create. For any other callback it asks for the active state,
    // which would already hold.
    root.Find<Probe>()->hook = [&](std::string_view callback) { root.SetActive(callback != "Create"); };
    TakeTrace();
    root.SetActive(true);
    RunFrames(1);
    // Enable is skipped, and the child, which comes after its parent, is not even created.
    EXPECT_THAT(TakeTrace(), ElementsAre("Object.Create"));

    root.Find<Probe>()->hook = {};
    root.SetActive(true);
    // Create is not repeated for the root, while the child now gets its first.
    EXPECT_THAT(TakeTrace(), ElementsAre("Object.Enable", "Child.Create", "Child.Enable"));
}

TEST_F(LifeCycleTest, FollowingADeadReferenceIsAReportedFaultThatSpoilsOneCallback) {
    Object& doomed = Object::Create("Doomed");
    const Ref<Object> reference(&doomed);
    doomed.Destroy();
    RunFrames(1);
    // Takes over the place of the dead object, so the reference must tell the new object from the
    // old one and still be empty.
    Object::Create("TakesTheSlot");
    EXPECT_FALSE(reference);

    SpawnProbe().hook = [&](std::string_view callback) {
        if (callback == "Start") {
            // Following the empty reference fails here and ends this one callback; the second
            // probe must still get its Start.
            reference->SetActive(false);
        }
    };
    SpawnProbe();
    TakeTrace();
    Log::SetEnabled(false);
    testing::internal::CaptureStderr();
    // Must not appear, since the log is off. The check for a single line break below would notice
    // it.
    Log::Error("the game's own line");
    RunFrames(1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(TakeTrace(), ElementsAre("Object.Start", "Object.Start"));
    EXPECT_THAT(said, testing::StartsWith("karvel: "));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << "the fault goes out even with the console off, and alone";
}

TEST_F(LifeCycleTest, ASceneLoadEndsEverythingThatTheOldSceneOwned) {
    Write("scenes/First.yaml", "children: {A: {LevelInstaller: , Probe: }, Survivor: {Probe: }}");
    Write("scenes/Second.yaml", "children: {B: {Probe: }}");
    Scenes::Load("First", LoadSceneMode::Single);
    // Load only files a request; the scene appears during the next frame.
    EXPECT_EQ(Scenes::Find<Probe>(), nullptr);
    RunFrames(1);

    int calls = 0;
    Event<> event;
    Probe& probe = *Scenes::Find<Probe>();
    auto& service = Scenes::Active().Services().Resolve<LevelService>();
    const Ref<Object> survivor = Scenes::Active().Root().FindObject("Survivor");
    // Moves this object out of the scene's fate. It is the one thing that must still be there at
    // the end.
    survivor->SurviveSceneLoads();
    const Callback<> completion(&service, [&] { ++calls; });
    event.Add(&probe, [&] { ++calls; });
    probe.StartRoutine(Count(&calls, NextFrame()));
    StartRoutine(&service, Count(&calls, NextFrame()));
    Tweens::After(&service, 0, [&] { ++calls; });
    // The owner lives on but the target does not, and that alone must silence the completion.
    Tweens::MoveX(&App(), probe.GetTransform(), 1, 0.1f).OnComplete([&] { ++calls; });
    // Both routines counted once when they started, so the counter is reset before the load.
    calls = 0;
    TakeTrace();

    // Two requests at once are carried out one after the other, each with its own callback, and
    // the first B even gets its Start before it is replaced.
    for (const char* label : {"first done", "second done"}) {
        Scenes::Load("Second", LoadSceneMode::Single, [=](Scene&) { PerRun<Trace>().lines.emplace_back(label); });
    }
    RunFor(1);
    // Handlers and callbacks of dead owners are skipped without a fault.
    event.Raise();
    completion();

    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(survivor);
    // Objects go before the scene's services, so a probe can still use its service in OnDestroy.
    // The load callback comes after Enable and before the first Start.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.Disable", "A.Destroy", "service gone", "B.Construct", "B.Create",
                                         "B.Enable", "first done", "B.Start", "B.Disable", "B.Destroy", "B.Construct",
                                         "B.Create", "B.Enable", "second done", "B.Start"));
}

TEST_F(LifeCycleTest, AnAddedSceneLeavesTheOthersAlone) {
    Write("scenes/Room.yaml", "children: {A: {Probe: }}");
    Scene* added = nullptr;
    Scenes::Load("Room", LoadSceneMode::Single);
    Scenes::Load("Room", LoadSceneMode::Additive, [&](Scene& scene) { added = &scene; });
    RunFrames(2);
    // The two rooms and one scene that is there besides them. The added room does not become the
    // active one.
    ASSERT_EQ(Scenes::All().size(), 3);
    EXPECT_NE(&Scenes::Active(), added);

    Scenes::Unload(*added);
    RunFrames(1);
    EXPECT_EQ(Scenes::All().size(), 2);
}

TEST_F(LifeCycleTest, RoutinesOutliveDisablingButNotDeactivation) {
    Probe& probe = SpawnProbe("{enabled: false}");
    int frames = 0;
    int scaled = 0;
    int real = 0;
    int unattached = 0;
    probe.StartRoutine(Count(&frames, NextFrame()));
    probe.StartRoutine(Count(&scaled, Wait(0.5f)));
    probe.StartRoutine(Count(&real, WaitRealTime(0.5f)));
    StartRoutine(&probe, Count(&unattached, NextFrame()));
    EXPECT_EQ(frames, 1);

    Time::SetScale(0.5f);
    RunFrames(60);
    // The 60 frames last one second. The frame routine counted 1 + 60; half speed leaves 0.5 s of
    // game time and so 1 + 1; real time gives 1 + 2.
    EXPECT_EQ(std::tie(frames, scaled, real), std::tuple(61, 2, 3));

    probe.GetObject().SetActive(false);
    // An inactive object accepts no routine: the handle is not running and the body did not even
    // count once.
    EXPECT_FALSE(probe.StartRoutine(Count(&frames, NextFrame())).IsRunning());
    probe.GetObject().SetActive(true);
    RunFrames(10);
    // Reactivating does not revive the stopped routine, which stays at 61. The unattached one ran
    // on throughout: 1 + 60 + 10 = 71.
    EXPECT_EQ(std::tie(frames, unattached), std::tuple(61, 71));
}

TEST_F(LifeCycleTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    using Ending = std::function<void(Probe&, RoutineHandle&)>;
    const std::pair<const char*, Ending> endings[] = {
        {"deactivates its object", [](Probe& probe, RoutineHandle&) { probe.GetObject().SetActive(false); }},
        {"stops itself", [](Probe&, RoutineHandle& self) { self.Stop(); }},
        {"destroys its object", [](Probe& probe, RoutineHandle&) { probe.GetObject().Destroy(); }},
    };
    for (const auto& [how, ending] : endings) {
        Probe& probe = SpawnProbe();
        int reached = 0;
        RoutineHandle handle;
        // The handle is passed by address because it is assigned only when StartRoutine returns.
        // The first wait puts the ending after that. As a coroutine, the lambda takes all it needs
        // as parameters and captures nothing.
        handle = probe.StartRoutine([](Probe* owner, RoutineHandle* self, const Ending* end, int* step) -> Routine {
            co_await NextFrame();
            (*end)(*owner, *self);
            *step = 1;
            co_await NextFrame();
            *step = 2;
        }(&probe, &handle, &ending, &reached));
        RunFrames(5);
        // A routine cannot be cut off between two waits: it reaches step 1 after ending itself,
        // but does not resume for step 2.
        EXPECT_EQ(reached, 1) << how;
        EXPECT_FALSE(handle.IsRunning()) << how;
    }
}

TEST_F(LifeCycleTest, ARaiseCallsTheHandlersThatWereThereWhenItBegan) {
    struct Listener : Owner {
        void First(int value) { heard += std::to_string(value); }
        void Second() { heard += "s"; }

        std::string heard;
    } listener;
    Event<int> event;
    event.Add(&listener, &Listener::First);
    // Removes the next handler in the middle of a raise. That raise still calls it, and the
    // following one does not.
    event.Add(&listener, [&] { event.Remove(&listener, &Listener::Second); });
    event.Add(&listener, &Listener::Second);
    event.Add(&listener, &Listener::First);

    event.Raise(1);
    // First was added twice, and this takes away one of the two.
    event.Remove(&listener, &Listener::First);
    event.Raise(2);
    event.RemoveAll(&listener);
    event.Raise(3);
    // The first raise gives "1", "s" and "1", the second a single "2", and the third nothing.
    EXPECT_EQ(listener.heard, "1s12");
}

TEST_F(LifeCycleTest, ClearingAnEventDropsTheHandlersOfEveryOwner) {
    struct Listener : Owner {
        void Hear() { ++heard; }

        int heard = 0;
    } first, second;
    Event<> event;
    event.Add(&first, &Listener::Hear);
    // Clears the event during a raise, with one handler of the same raise still to come.
    event.Add(&second, [&] { event.Clear(); });
    event.Add(&second, &Listener::Hear);

    event.Raise();
    event.Raise();
    event.Add(&first, &Listener::Hear);
    event.Raise();
    // The first raise reaches both listeners, the second finds no handlers, and the third calls
    // only the handler added after the clearing.
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(second.heard, 1);
}

} // namespace
