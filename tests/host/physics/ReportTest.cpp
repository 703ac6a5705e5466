/*
 * Checks which trigger and contact callbacks reach a component, how often, in what order and with
 * what values. Each test places colliders, attaches a Witness, moves or switches something, runs
 * frames and compares the log. Callbacks come while frames run, so a change shows in the log only
 * after RunFrames or RunFor. Reactions set on a Witness change the scene in the middle of the
 * reporting.
 */
#include "host/physics/PhysicsTest.h"

namespace Testing {
namespace {

using namespace Host;
using testing::ElementsAre;
using testing::IsEmpty;

class ReportTest : public PhysicsTest {
protected:
    static Witness& Zone() { return Place("Zone", "BoxCollider: {size: 4, trigger: true}").Add<Witness>(); }

    static RigidBody& Bullet() {
        return *Place("Bullet", "{SphereCollider: {radius: 0.1}, RigidBody: {kinematic: true}}").Find<RigidBody>();
    }
};

TEST_F(ReportTest, ATriggerTellsEvenDisabledComponentsOfEveryKindOfColliderThatItsLayerMeets) {
    Witness& zone = Zone();
    zone.SetEnabled(false);
    for (const char* kind : {"BoxCollider: {}", "BoxCollider: {}, RigidBody: {gravity: false}",
                             "SphereCollider: {}, RigidBody: {kinematic: true}", "CharacterController: {}",
                             "SphereCollider: {trigger: true}"}) {
        SCOPED_TRACE(kind);
        // The zone ends at x = 2. A visitor that reaches 0.5 along x has its near side at 2.1 here
        // and at 1.9 once it is moved to 2.4, so a shift of 0.2 takes it from outside to inside.
        Object& visitor = Place("Visitor", fmt::format("{{position: [2.6, 0, 0], {}}}", kind));
        RunFrames(2);
        EXPECT_THAT(zone.Take(), IsEmpty());
        visitor.GetTransform().SetPosition({2.4f, 0, 0});
        // More than one frame inside the zone, yet a single entry is expected: staying is not
        // reported again.
        RunFrames(3);
        EXPECT_THAT(zone.Take(), ElementsAre("+Visitor"));
        visitor.GetTransform().SetPosition({2.6f, 0, 0});
        RunFrames(2);
        EXPECT_THAT(zone.Take(), ElementsAre("-Visitor"));
        visitor.SetActive(false);
    }
    // Stands right inside the zone; only its layer keeps it from being reported.
    Spawn("{layer: Ghost, BoxCollider: {}}");
    RunFrames(1);
    EXPECT_THAT(zone.Take(), IsEmpty());
}

TEST_F(ReportTest, SwitchingOffReportsNoLeavingAndSwitchingOnEntersAnew) {
    Witness& zone = Zone();
    Witness& other = Place("Other", "SphereCollider: {trigger: true}").Add<Witness>();
    RunFrames(1);
    for (Witness* side : {&zone, &other}) {
        // Drops the entries of the first meeting or of the previous pass, so that both sides start
        // empty.
        zone.Take();
        other.Take();
        Collider& collider = *side->GetObject().Find<Collider>();
        collider.SetEnabled(false);
        RunFrames(2);
        collider.SetEnabled(true);
        RunFrames(2);
        // Off and on with no frame in between still counts as a new entry. With the slower switch
        // above that makes two entries for each side, and no leaving.
        collider.SetEnabled(false);
        collider.SetEnabled(true);
        RunFrames(2);
        EXPECT_THAT(zone.Take(), ElementsAre("+Other", "+Other"));
        EXPECT_THAT(other.Take(), ElementsAre("+Zone", "+Zone"));
    }
}

TEST_F(ReportTest, NothingIsToldToOrOfWhatACallbackHasSwitchedOff) {
    Witness& zone = Zone();
    Place("A", "BoxCollider: {}");
    Object& b = Place("B", "BoxCollider: {}");
    Place("C", "BoxCollider: {}");
    Place("D", "BoxCollider: {}");
    // Runs inside the zone's callback. A's entry switches B off, so B is not reported; C's entry
    // switches the zone's own collider off, so D is not reported either.
    zone.react = [&](Collider& other) {
        b.SetActive(false);
        zone.GetObject().Find<Collider>()->SetEnabled(other.GetObject().Name() != "C");
    };
    RunFrames(2);
    EXPECT_THAT(zone.Take(), ElementsAre("+A", "+C"));
}

TEST_F(ReportTest, AContactTellsBothSidesAndTheBodyOfAChildCollider) {
    Witness& floor = Floor().Add<Witness>();
    // The body has no collider of its own. Base is the lower child and lands, so the floor hears
    // the child's name while the body's Witness hears the floor.
    Object& crate = Spawn(R"(
        position: [0, 1.75, 0]
        RigidBody:
        children:
          Top: {position: [0, 1, 0], SphereCollider: {radius: 0.2}}
          Base: {BoxCollider: {}})");
    Witness& body = crate.Add<Witness>();
    RunFor(3);

    EXPECT_THAT(floor.heard, ElementsAre("!Base"));
    EXPECT_THAT(body.heard, ElementsAre("!Floor"));
    EXPECT_THAT(body.normal, IsNear(Up, 0.01));
    EXPECT_THAT(floor.normal, IsNear(Down, 0.01));
    // The crate falls from 1.75 until its underside, 0.5 below its centre, meets the floor: 1.25
    // in all. Under a gravity near 9.8 that gives sqrt(2 * 9.8 * 1.25), about 5. Seen from the
    // falling body the floor comes upwards.
    EXPECT_THAT(body.relativeVelocity, IsNear(Up * 5.0f, 0.3));
    EXPECT_GT(body.stays, 10);

    // By now the body has come to rest and sleeps, and a sleeping body gets no more stay
    // callbacks.
    const int staysUntilAsleep = body.stays;
    RunFor(1);
    EXPECT_EQ(body.stays, staysUntilAsleep);
}

TEST_F(ReportTest, AMovedBodyHitsTheFirstThingInItsWayOnce) {
    // A thin wall inside the target, behind its front at z = 4.5, so the target must be met first.
    Wall({0, 0, 5.05f}, {4, 4, 0.01f});
    for (const char* kind :
         {"BoxCollider: {size: [1, 1, 1]}", "CharacterController: {}",
          "SphereCollider: {}, RigidBody: {kinematic: true}", "CapsuleCollider: {}, RigidBody: {gravity: false}"}) {
        SCOPED_TRACE(kind);
        Object& target = Place("Target", fmt::format("{{position: [0, 0, 5], {}}}", kind));
        RigidBody& bullet = Bullet();
        Witness& witness = bullet.GetObject().Add<Witness>();
        // Switching the bullet off at the first contact keeps it where it was stopped, for the
        // position check below.
        witness.react = [&](Collider&) { bullet.GetObject().SetActive(false); };

        bullet.MovePosition({0, 0, 100});
        RunFrames(3);
        EXPECT_THAT(witness.heard, ElementsAre("!Target"));
        EXPECT_THAT(witness.normal, IsNear(Back, 0.01));
        // The target's front is at 5 - 0.5 = 4.5, and the bullet's radius of 0.1 stops its centre
        // at 4.4.
        EXPECT_THAT(At(bullet), IsNear(Vec3(0, 0, 4.4f), 0.01));
        target.SetActive(false);
    }
}

TEST_F(ReportTest, AMovedBodyAlsoHitsWhatHasWalkedIntoIt) {
    RigidBody& bullet = Bullet();
    Witness& witness = bullet.GetObject().Add<Witness>();
    // The walker already overlaps the bullet's start, and the bullet moves away from its centre,
    // so the contact cannot come from running into a surface ahead.
    Place("Walker", "{position: [0, 0, -0.3], CharacterController: {}}");
    bullet.MovePosition({0, 0, 0.1f});
    RunFrames(1);
    EXPECT_THAT(witness.heard, ElementsAre("!Walker"));
}

} // namespace
} // namespace Testing
