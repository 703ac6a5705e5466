/*
 * Drives the joystick variants and the two input services with synthetic pointer and key events,
 * then reads back the direction they give. A joystick is spawned from a template on a canvas of
 * its own, without the game being started. Touch places the finger relative to Middle and runs a
 * frame, so an expectation after it sees the event handled.
 */
#include <fmt/format.h>

#include "host/widgets/Canvas.h"
#include "services/input/InputServices.h"
#include "services/input/Joystick.h"
#include "support/GameTest.h"

namespace {

using namespace Karvel::Scripts::Services::Input;
using Host::Vec2;
using Testing::IsNear;
using enum Host::PointerEvent::Kind;

struct Steering : Testing::GameTest {
    /// The ring rests in the middle of the screen, and its radius is 50 pixels.
    static constexpr Vec2 Middle{270, 480};

    // The type and the extra fields are pasted into the template, where doubled braces stand for
    // single ones. The fields must therefore be a YAML fragment that fits inside a flow mapping.
    Joystick& SpawnJoystick(std::string_view type, std::string_view fields = "deadZone: 0.1") {
        Host::Object& canvas = Spawn(fmt::format(R"(
            Canvas:
            {}: {{background: Ring, handle: Knob, {}}}
            children:
              Ring:
                RectTransform: {{size: 200}}
                Image:
                children: {{Knob: {{RectTransform: {{size: 80}}, Image: {{}}}}}})",
                                                 type, fields));
        RunFrames(1);
        return *canvas.Find<Joystick>();
    }

    void Touch(Host::PointerEvent::Kind kind, const Vec2& offset) {
        Host::Input::PushPointer({kind, Middle + offset});
        RunFrames(1);
    }
};

// With a radius of 50, a Fixed ring reads 25 as 0.5 and caps 225 and 200 at 1. A Floating ring
// jumps to the finger, so it starts at 0, and at 200 it is still 175 away, which gives 1. A
// Dynamic ring also trails a finger that leaves it: at 225 its centre has come to 175, so 200 is
// 25 away and gives 0.5.
TEST_F(Steering, EachVariantPutsItsRingWhereItShould) {
    // The finger goes down 25 to the right, moves on to 225, and comes back to 200.
    const std::tuple<std::string_view, std::string_view, float, float> cases[] = {
        {"FixedJoystick", "", 0.5f, 1},
        {"FloatingJoystick", "", 0, 1},
        {"DynamicJoystick", "", 0, 0.5f},
        {"DynamicJoystick", "actAsFloatingJoystick: true", 0, 1},
        {"VariableJoystick", "joystickType: Fixed", 0.5f, 1},
        {"VariableJoystick", "joystickType: Dynamic", 0, 0.5f},
    };
    for (const auto& [type, fields, atFirst, atLast] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", type, fields));
        Joystick& joystick = SpawnJoystick(type, fmt::format("{}{}deadZone: 0", fields, fields.empty() ? "" : ", "));
        Touch(Down, {25, 0});
        EXPECT_THAT(joystick.Direction(), IsNear(Vec2(atFirst, 0), 0.001));
        Touch(Move, {225, 0});
        EXPECT_THAT(joystick.Direction(), IsNear(Vec2(1, 0), 0.001));
        Touch(Move, {200, 0});
        EXPECT_THAT(joystick.Direction(), IsNear(Vec2(atLast, 0), 0.001));
        Touch(Up, {200, 0});
        EXPECT_EQ(joystick.Direction(), Vec2(0));
        // The next case puts its own ring in the same place, so this one has to go first.
        joystick.GetObject().Destroy();
    }
}

TEST_F(Steering, TheDeadZoneSwallowsSmallPushesAndSnappingGivesEightWays) {
    const Joystick& joystick = SpawnJoystick("FixedJoystick", "deadZone: 0.1, snapX: true, snapY: true");
    Touch(Down, {0, 0});
    // A push of 2 is 0.04 of the radius, below the dead zone of 0.1. The offsets 10, 30 and -30,
    // 10 lie about 18 degrees off an axis and snap to it, while 15, -30 lies about 27 degrees off
    // and becomes a diagonal. A snapped diagonal is 1, -1 and is not scaled to length 1.
    const std::pair<Vec2, Vec2> cases[] = {
        {{2, 0}, {0, 0}}, {{10, 30}, {0, 1}}, {{15, -30}, {1, -1}}, {{-30, 10}, {-1, 0}}};
    for (const auto& [offset, direction] : cases) {
        Touch(Move, offset);
        EXPECT_EQ(joystick.Direction(), direction);
    }
}

TEST_F(Steering, TheKeysSteerWhileTheJoystickIsIdleAndNothingDoesWhileInactive) {
    MobileInput mobile(SpawnJoystick("FixedJoystick"));
    PCInput input(mobile);
    Host::Input::PushKey(Host::Key::A, true);
    RunFor(1);
    EXPECT_EQ(input.Axis(), Vec2(-1, 0));
    EXPECT_TRUE(input.IsTouching());

    // The A key is still held here, so the result shows that the joystick takes precedence over
    // the keys.
    Touch(Down, {0, 100});
    EXPECT_THAT(input.Axis(), IsNear(Vec2(0, 1), 0.001));
    input.SetActive(false);
    EXPECT_EQ(input.Axis(), Vec2(0));
    // Switching the input off silences the axis but not the report of a touch.
    EXPECT_TRUE(input.IsTouching());
}

} // namespace
