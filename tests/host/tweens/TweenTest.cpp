/*
 * Drives tweens through simulated time on one object and compares the resulting transform with
 * values worked out by hand. The fixture makes a fresh object for each test. A test starts tweens
 * on its transform, and RunFor or RunFrames then advances the time that moves them, so an
 * expectation depends on the total time run before it.
 */
#include "host/tweens/TweenAnimation.h"
#include "host/tweens/Tweens.h"
#include "support/HostTest.h"

namespace {

using namespace Host;
using Testing::IsNear;

class TweenTest : public Testing::HostTest {
protected:
    float X() const { return transform.Position().x; }

    // Members are initialised in declaration order, so object must stay above transform, which is
    // taken from it.
    Object& object = Object::Create("Target");
    Transform& transform = object.GetTransform();
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndGoesOnWhileInactive) {
    int completions = 0;
    const Tween tween = Tweens::MoveX(&object, transform, 10, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    transform.SetPosition({2, 3, 0});
    object.SetActive(false);
    RunFor(0.75f);
    // Half of the one-second move has run since the delay ended: 2 + 8 * 0.75 = 8. A start read at
    // creation, when x was 0, would give 7.5.
    EXPECT_NEAR(X(), 8, 0.01);

    RunFor(0.5f);
    EXPECT_EQ(transform.Position(), Vec3(10, 3, 0));
    EXPECT_FALSE(tween.IsActive());
    // Completing a finished tween must not call back a second time.
    tween.Complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutElastic); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (float time = 0; time < 1; time += 0.001f) {
            ASSERT_NEAR(Evaluate(ease, time), Evaluate(ease, time + 0.001f), 0.03) << EnumName(ease);
        }
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1);
}

TEST_F(TweenTest, CallsFireInOrderCountRealTimeAndMayKillOrStartOthers) {
    std::string order;
    Tween victim;
    Time::SetScale(0);
    Tweens::After(&object, 0.1f, [&] { order += "late "; }).SetPhase(TweenPhase::Late);
    Tweens::After(&object, 0.1f, [&] {
        order += "first ";
        // The victim is due at the same moment but comes later in the order, so this kill must
        // still stop it.
        victim.Kill();
        Tweens::After(&object, 0, [&] { order += "started"; });
    });
    victim = Tweens::After(&object, 0.1f, [&] { order += "victim "; });
    Tweens::After(&object, 0.1f, [&] { order += "second "; });
    Tweens::MoveX(&object, transform, 1, 0.01f);
    RunFrames(5);
    EXPECT_EQ(order, "");
    RunFrames(2);
    EXPECT_EQ(order, "first second late started");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, LoopsSequencesAndJumpsFollowTheirPaths) {
    Tween tween =
        Tweens::MoveX(&object, transform, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    RunFor(3.25f);
    // The fourth pass runs back from 4 to 0 and is a quarter done: 4 * 0.75 = 3.
    EXPECT_NEAR(X(), 3, 0.01);

    tween.Replace(Tweens::Sequence(&object)
                      .Append(Tweens::MoveX(&object, transform, 0, 1))
                      .Append(Tweens::MoveX(&object, transform, 8, 1)));
    RunFor(1.5f);
    tween.Kill();
    RunFor(1);
    // Half of the second move eases out to 8 * 0.75 = 6, and the kill leaves it there.
    EXPECT_THAT(transform.Position(), IsNear(Vec3(6, 0, 0), 0.01));

    Tweens::Jump(&object, transform, {10, 3, 0}, 2, 2, 1).SetEase(Ease::Linear);
    RunFor(0.25f);
    // A quarter of the time is the top of the first of two hops: x = 6 + 4 / 4, y = 3 / 4 + 2.
    EXPECT_THAT(transform.Position(), IsNear(Vec3(7, 2.75f, 0), 0.01));
    Tweens::CompleteAll(transform);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(10, 3, 0), 0.001));
}

TEST_F(TweenTest, PunchAndShakeSwingBothWaysAndComeToRest) {
    Tweens::PunchScale(&object, transform, Vec3(0.5f), 1);
    Tweens::ShakePosition(&object, transform, Vec3(7), 1);
    std::vector<float> scales;
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        scales.push_back(transform.LocalScale().x);
        farthest = std::max(farthest, Length(transform.Position()));
    }
    EXPECT_GT(std::ranges::max(scales), 1.35f);
    EXPECT_LT(std::ranges::min(scales), 0.7f);
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(4), testing::Le(7.01)));
    EXPECT_EQ(transform.LocalScale(), One);
    EXPECT_EQ(transform.Position(), Zero);
}

TEST_F(TweenTest, AnAuthoredAnimationShowsItsStartDuringTheDelayAndPlaysBackWithoutIt) {
    auto& animation =
        *Spawn("{scale: 2, ScaleAnimation: {from: 0, duration: 0.5, delay: 0.5, ease: Linear}}").Find<TweenAnimation>();
    const auto scale = [&] { return animation.GetTransform().LocalScale().x; };
    RunFor(0.5f);
    EXPECT_EQ(scale(), 2);

    animation.Restart();
    // The start shows at once, although the delay still lies ahead.
    EXPECT_EQ(scale(), 0);
    RunFor(2);
    EXPECT_EQ(scale(), 2);

    animation.PlayBackwards();
    RunFor(0.25f);
    animation.TogglePause();
    RunFor(1);
    // No delay applies backwards: half of the duration takes 2 down to 1, where the pause holds
    // it.
    EXPECT_NEAR(scale(), 1, 0.01);
}

} // namespace
