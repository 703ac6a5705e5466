/*
 * Drives rigid bodies through forces, resting contact, sleep and direct changes to their
 * transforms, then does the same with whole ragdolls. The ragdoll tests spawn a posed person, free
 * its bones with GoLimp and hand them to ExpectSettles, which runs frames until they all sleep.
 * Bones stay children of one another throughout, so their local positions show whether the joints
 * hold.
 */
#include "host/physics/PhysicsTest.h"

namespace Testing {
namespace {

using namespace Host;

class BodyTest : public PhysicsTest {
protected:
    static RigidBody& Body(const std::string& yaml) { return *Spawn(yaml).Find<RigidBody>(); }

    // Turns a posed person into a ragdoll by enabling its colliders and releasing its bodies from
    // kinematic control. ExpectSettles treats the first body returned as the root.
    static std::vector<RigidBody*> GoLimp(Object& person) {
        person.ForEachInChildren<Collider>([](Collider& collider) { collider.SetEnabled(true); });
        person.ForEachInChildren<RigidBody>([](RigidBody& bone) { bone.SetKinematic(false); });
        return person.FindAllInChildren<RigidBody>();
    }

    /// Runs until the ragdoll sleeps, and checks on the way that it holds together and stays above the floor.
    void ExpectSettles(const std::vector<RigidBody*>& bones, const std::function<void(int)>& everyFrame = {}) {
        // Each bone's local position at the start serves as its socket. It is measured in the
        // parent's space, so a scaled person needs no other limits.
        std::vector<Vec3> sockets;
        for (const RigidBody* bone : bones) {
            sockets.push_back(bone->GetTransform().LocalPosition());
        }
        float stretch = 0;
        float lowest = 0;
        int frame = 0;
        EXPECT_TRUE(RunUntil([&] {
            // The root bone moves freely and has no socket to keep, so the loop starts at 1. Its
            // height is checked at the end instead.
            for (std::size_t i = 1; i < bones.size(); ++i) {
                stretch = std::max(stretch, Distance(bones[i]->GetTransform().LocalPosition(), sockets[i]));
                lowest = std::min(lowest, At(*bones[i]).y);
            }
            // This has to come before the sleep check: an impulse on frame 0 can then wake a
            // ragdoll that is already asleep, where the run would otherwise end at once.
            if (everyFrame) {
                everyFrame(frame++);
            }
            return std::ranges::all_of(bones, &RigidBody::IsSleeping);
        }));
        EXPECT_LT(stretch, 0.3f);
        EXPECT_GT(lowest, -0.25f);
        EXPECT_THAT(At(*bones.front()).y, testing::AllOf(testing::Gt(0.15f), testing::Lt(0.7f)));
    }
};

TEST_F(BodyTest, AForceActsForOneStepAndAnImpulseAtOnce) {
    RigidBody& body = Body("{BoxCollider: {}, RigidBody: {mass: 2, gravity: false, freezePosition: [Y]}}");
    // Over one step of 1/60 s, 120 on a mass of 2 gives a speed of 1, and 30 frames at that speed
    // cover 0.5. The upward half is lost to the frozen axis.
    body.AddForce({120, 120, 0});
    EXPECT_EQ(body.Velocity(), Zero);
    RunFrames(30);
    EXPECT_THAT(body.Velocity(), IsNear(Right, 0.001));
    EXPECT_THAT(At(body), IsNear(Right * 0.5f, 0.001));

    body.AddForce({0, 0, 4}, ForceMode::Impulse);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(1, 0, 2), 0.001));

    // Pushed forward on its right side it turns left, as fast as it may.
    body.SetMaxAngularVelocity(3);
    // A unit cube of mass 2 has an inertia of 1/3, so a torque of 500 for one step would give 25
    // radians per second without the limit.
    body.AddForceAtPosition(Forward * 500.0f, At(body) + Right);
    RunFrames(5);
    EXPECT_THAT(body.AngularVelocity(), IsNear(Down * 3.0f, 0.05));
    EXPECT_LT(body.GetTransform().Forward().x, -0.2f);
}

TEST_F(BodyTest, EveryShapeComesToRestOnWhatItsLayerMeets) {
    Floor();
    // The plate lies between the start and the floor, but on a layer these bodies do not meet, so
    // they must fall through it.
    Spawn("{layer: Ghost, position: [0, 1, 0], BoxCollider: {size: [9, 0.2, 9]}}");
    // Each shape rests with its centre at 0.5. The capsule starts tilted so that it lies down
    // instead of balancing on its end.
    for (const char* shape : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {}, rotation: [0, 0, 70]",
                              "ConvexCollider: {points: [[-1, -0.5, -1], [1, -0.5, -1], [0, -0.5, 1], [0, 0.5, 0]]}"}) {
        SCOPED_TRACE(shape);
        RigidBody& body = Body(fmt::format("{{position: [0, 3, 0], RigidBody: {{}}, {}}}", shape));
        body.SetVelocity({1, -50, 0});
        EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
        EXPECT_NEAR(At(body).y, 0.5f, 0.03);
        body.GetObject().Destroy();
    }
}

TEST_F(BodyTest, CanBeSwitchedMovedAndResizedAtAnyTime) {
    Floor();
    RigidBody& body = Body("{position: [0, 5, 0], BoxCollider: {}, RigidBody: {}}");
    RunFor(0.3f);
    body.SetKinematic(true);
    const Vec3 held = At(body);
    // A kinematic body ignores the impulse and stays exactly where it was.
    body.AddForce(Up, ForceMode::Impulse);
    RunFor(0.3f);
    EXPECT_EQ(At(body), held);

    body.SetKinematic(false);
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
    // Moving a sleeping body must wake it, or it would hang at y = 2.
    body.GetTransform().SetPosition({4, 2, 0});
    RunFor(2);
    EXPECT_THAT(At(body), IsNear(Vec3(4, 0.5f, 0), 0.05));

    body.GetTransform().SetLocalScale(2);
    RunFor(2);
    EXPECT_NEAR(At(body).y, 1, 0.03);

    const Vec3 rest = At(body);
    // Without a collider the body stays put rather than dropping through the floor.
    body.GetObject().Find<Collider>()->SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(At(body), rest);
}

TEST_F(BodyTest, WalksByItsVelocityWhileAScriptTurnsIt) {
    Floor();
    Wall({0, 1, 3.5f}, {8, 2, 1});
    RigidBody& guard = Body("{CapsuleCollider: {center: [0, 1, 0]}, RigidBody: {freezeRotation: [X, Y, Z]}}");
    for (int frame = 1; frame <= 120; ++frame) {
        guard.SetVelocity(Forward * 3.0f);
        // The freeze holds off turns by physics, not by scripts: 120 frames of 0.75 degrees make
        // 90, so Forward ends up as Right. Meanwhile the wall's face at z = 3 stops the capsule,
        // radius 0.5, at 2.5.
        guard.GetTransform().SetRotation(AngleAxis(0.75f * static_cast<float>(frame), Up));
        RunFrames(1);
    }
    EXPECT_THAT(At(guard), IsNear(Vec3(0, 0, 2.5f), 0.05));
    EXPECT_THAT(guard.GetTransform().Forward(), IsNear(Right, 0.001));
}

TEST_F(BodyTest, SleepsUntilItIsHitOrLosesItsGround) {
    Object& floor = Floor();
    RigidBody& near = Body("{position: [0, 0.5, 3], BoxCollider: {}, RigidBody: {asleep: true}}");
    RigidBody& far = Body("{position: [0, 0.5, 50], BoxCollider: {}, RigidBody: {asleep: true}}");
    Witness& witness = far.GetObject().Add<Witness>();
    Body("{position: [0, 0.5, 0], SphereCollider: {}, RigidBody: {}}").SetVelocity(Forward * 10.0f);
    RunFor(6);
    EXPECT_GT(At(near).z, 3.5f);
    EXPECT_THAT(witness.heard, testing::IsEmpty());

    // The shortened floor still carries the near box, which must sleep on, but no longer reaches
    // the far one at z = 50, which must wake and fall.
    floor.GetTransform().SetLocalScale({1, 1, 0.2f});
    RunFor(0.25f);
    EXPECT_TRUE(near.IsSleeping());
    EXPECT_LT(At(far).y, 0.3f);
}

TEST_F(BodyTest, ARagdollTakesOverItsPoseAndComesToRest) {
    Floor();
    Object& person = Spawn("{include: Physics/Person, rotation: [0, 40, 0], scale: 1.05}");
    RunFrames(5);
    // The person is moved and goes limp without a frame between, so the bodies must start from the
    // new pose and not from where they last were.
    person.GetTransform().SetPosition({3, 0.5f, 2});
    const Transform& hand = person.FindObject("HandRight")->GetTransform();
    const Vec3 raised = hand.Position();
    const auto bones = GoLimp(person);
    RunFrames(2);
    EXPECT_THAT(hand.Position(), IsNear(raised, 0.08));
    ExpectSettles(bones);

    // Moving and resizing the parent must carry along bones that have already settled under
    // physics.
    person.GetTransform().SetPosition({-5, 3, 2});
    person.GetTransform().SetLocalScale(1.2f);
    RunFrames(1);
    EXPECT_GT(At(*bones.front()).y, 2);
    ExpectSettles(bones);
}

TEST_F(BodyTest, ARagdollOnStraightLegsCollapsesToo) {
    Floor();
    // Straight legs could balance the body upright. The height limit on the root bone in
    // ExpectSettles makes standing asleep a failure.
    ExpectSettles(GoLimp(Spawn(R"(
        include: Physics/Person
        children: {ThighLeft: {rotation: 0}, ThighRight: {rotation: 0}, ArmRight: {rotation: 0}})")));
}

TEST_F(BodyTest, ARagdollSurvivesBlastsAndThrowsOnAnyBone) {
    Floor();
    // The high, wide wall catches what is thrown, and the final z below 8 shows that nothing
    // passed through it.
    Wall({0, 25, 8}, {400, 50, 0.2f});
    for (std::size_t bone = 0; bone < 11; ++bone) {
        SCOPED_TRACE(bone);
        Object& person = Spawn("include: Physics/Person");
        const auto bones = GoLimp(person);
        bones[bone]->AddForce(Normalized(Vec3(0.3f, bone % 2 == 0 ? 0.5f : -0.5f, 1)) * 2500.0f);
        ExpectSettles(bones);
        ExpectSettles(bones, [&](int frame) {
            if (frame < 25) {
                // Steps of 3 through 11 bones reach every bone once in 11 frames, as 3 and 11
                // share no factor.
                bones[(bone + static_cast<std::size_t>(frame) * 3) % 11]->AddForce({0, 2.8f, 1}, ForceMode::Impulse);
            }
        });
        EXPECT_THAT(At(*bones.front()).z, testing::AllOf(testing::Gt(1), testing::Lt(8)));
        person.Destroy();
    }
}

TEST_F(BodyTest, ACallbackMayDoAnythingToARagdoll) {
    // Each deed changes or removes a bone from within the trigger's callback, while other bones
    // are still falling in.
    const std::function<void(Object&)> deeds[] = {
        [](Object& bone) {
            bone.SetActive(false);
            bone.GetTransform().SetLocalScale(0);
        },
        [](Object& bone) { bone.GetTransform().SetLocalScale(0); },
        [](Object& bone) { bone.Destroy(); },
        [](Object& bone) { bone.SetParent(Scenes::Active().Root()); },
        [](Object& bone) { bone.Find<RigidBody>()->SetKinematic(true); },
    };
    Witness& bottom =
        Spawn("{layer: Ground, position: [0, -3, 0], BoxCollider: {size: [9, 2, 9], trigger: true}}").Add<Witness>();
    for (const auto& deed : deeds) {
        bottom.react = [&](Collider& other) { deed(other.GetObject()); };
        const auto bones = GoLimp(Spawn("include: Physics/Person"));
        // A deed may destroy bones, so these references are tested before use where the plain
        // pointers would dangle.
        const std::vector<Ref<RigidBody>> survivors(bones.begin(), bones.end());
        RunFor(2);
        EXPECT_THAT(bottom.Take(), testing::Contains("+ShinLeft"));
        for (const auto& bone : survivors) {
            EXPECT_TRUE(!bone || Length(At(*bone)) < 100);
        }
    }
}

} // namespace
} // namespace Testing
