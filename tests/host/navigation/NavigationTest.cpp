/*
 * Bakes a walkable mesh from a small room and checks point sampling, path finding and agents that
 * walk on it. The fixture spawns the surface and the room but bakes nothing; a test calls
 * BuildNavMesh for the shared mesh or constructs a NavMesh of its own. Agents then take a
 * destination and advance as frames run, steering round each other and round obstacles that are
 * spawned after the bake.
 */
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/navigation/NavMeshSurface.h"
#include "host/physics/PhysicsTest.h"

namespace Testing {
namespace {

using namespace Host;

/// A room of 12 by 20 round the origin. A thick wall across its middle leaves a gap on the right, behind a door.
class NavigationTest : public PhysicsTest {
protected:
    // The ground's top lies at y = 0. The wall covers x from -6 to 3 and z from -2 to 2, which
    // leaves a gap 3 wide up to x = 6. The door fills that gap and its collider is on an obstacle
    // layer, yet the path tests expect a way through.
    NavigationTest() {
        Spawn("{layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [12, 1, 20]}}");
        Wall({-1.5f, 1.3f, 0}, {9, 2.6f, 4});
        Spawn(
            "{layer: Wall, position: [4.5, 1, 0], BoxCollider: {size: [3, 2, 1], layer: Ghost}, RigidBody: {kinematic: "
            "true}}");
    }

    // Doubled braces are literal ones for fmt. The fields go in as an argument, so callers write
    // their braces singly.
    static NavMeshAgent& Agent(const Vec3& at, const std::string& fields = "{}") {
        return *Spawn(fmt::format("{{position: [{}, {}, {}], NavMeshAgent: {}}}", at.x, at.y, at.z, fields))
                    .Find<NavMeshAgent>();
    }

    // Member initialisers run before the constructor's body, so the surface is there before the
    // room. That works because geometry is read at the bake, not at the spawn.
    NavMeshSurface& surface =
        *Spawn("NavMeshSurface: {ground: [Ground], obstacles: [Wall, Ghost]}").Find<NavMeshSurface>();
};

TEST_F(NavigationTest, TheMeshLiesOnTheGroundAndNeitherInNorOnWalls) {
    EXPECT_FALSE(Navigation::SamplePosition(Zero, 10));
    surface.BuildNavMesh();
    EXPECT_THAT(*Navigation::SamplePosition({1, 1, 5}, 2), IsNear(Vec3(1, 0, 5), 0.001));
    // The point is on top of the wall. The answer lies on the ground beside it, at the wall's face
    // at z = 2 plus about 0.5 of clearance.
    EXPECT_THAT(*Navigation::SamplePosition({-1, 2.6f, 0.5f}, 4), IsNear(Vec3(-1, 0, 2.5f), 0.26));
    // The nearest mesh is about 2.5 away, beyond the search radius of 2.
    EXPECT_FALSE(Navigation::SamplePosition({-1, 0, 0}, 2));
    EXPECT_FALSE(Navigation::SamplePosition({1, 1, 5}, 0.9f));
    // The whole mesh is the walkable area, so a mask without it finds nothing.
    EXPECT_TRUE(Navigation::SamplePosition({1, 1, 5}, 2, 1 << Navigation::WalkableArea));
    EXPECT_FALSE(Navigation::SamplePosition({1, 1, 5}, 2, ~(1 << Navigation::WalkableArea)));

    surface.GetObject().Destroy();
    RunFrames(1);
    EXPECT_FALSE(Navigation::SamplePosition({1, 0, 5}, 2));
}

TEST_F(NavigationTest, APathIsCompleteOnlyWhereTheWalkerFits) {
    NavMeshSettings settings = surface.Settings();
    const NavMeshPath round = NavMesh(settings).FindPath({-4, 0, -6}, {-4, 0, 6});
    EXPECT_TRUE(round.isComplete);
    EXPECT_THAT(round.corners, testing::Contains(IsNear(Vec3(3.5f, 0, -2.25f), 0.6)));
    EXPECT_THAT(round.corners.back(), IsNear(Vec3(-4, 0, 6), 0.001));
    EXPECT_FALSE(NavMesh(settings).FindPath({-4, 0, -6}, {-4, 0, 30}).isComplete);

    // This walker is 3.2 wide and the gap only 3. The settings are a copy, so the surface keeps
    // its own radius for the bake below.
    settings.agentRadius = 1.6f;
    EXPECT_FALSE(NavMesh(settings).FindPath({-4, 0, -6}, {-4, 0, 6}).isComplete);

    // Even a wall 0.02 thick must close the gap. The incomplete path then leads to the near side,
    // short of z = 1.
    Wall({4.5f, 1, 1.03f}, {3, 2, 0.02f});
    const NavMeshPath blocked = NavMesh(surface.Settings()).FindPath({-4, 0, -6}, {-4, 0, 6});
    EXPECT_FALSE(blocked.isComplete);
    EXPECT_LT(blocked.corners.back().z, 1);
}

TEST_F(NavigationTest, AnAgentMadeBeforeTheBakeWalksRoundTheWall) {
    NavMeshAgent& agent = Agent({-4, 0, -6}, "{speed: 4}");
    agent.SetDestination({-4, 0, 6});
    RunFrames(5);
    // A destination set before there is a mesh is kept as pending, and the bake turns it into a
    // path.
    EXPECT_TRUE(agent.PathPending());

    surface.BuildNavMesh();
    EXPECT_TRUE(!agent.PathPending() && agent.HasPath());
    // Two slanted legs of about 8.3 and a straight one of 5 through the gap make roughly 21.5.
    EXPECT_NEAR(agent.RemainingDistance(), 21.5f, 1);
    RunFor(1);
    EXPECT_NEAR(Length(agent.Velocity()), 4, 0.01);
    EXPECT_THAT(agent.GetTransform().Forward(), IsNear(Normalized(agent.Velocity()), 0.01));
    EXPECT_THAT(agent.NextPosition(), IsNear(At(agent), 0.001));

    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_TRUE(At(agent).x > 3 || std::abs(At(agent).z) > 2);
            // Asking for the same destination every frame must neither hold the agent back nor
            // give it a new path once it has arrived.
            agent.SetDestination({-4, 0, 6});
            return !agent.HasPath();
        },
        5.5f));
    EXPECT_THAT(At(agent), IsNear(Vec3(-4, 0, 6), 0.06));
    EXPECT_EQ(agent.Velocity(), Zero);
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, AnAgentCarriesItsBodyAndHandsItBack) {
    surface.BuildNavMesh();
    Object& guard = Spawn(R"(
        position: [-4, 0, 5]
        CapsuleCollider: {center: [0, 1, 0]}
        RigidBody: {freezeRotation: [X, Y, Z]}
        NavMeshAgent: {stoppingDistance: 1})");
    NavMeshAgent& agent = *guard.Find<NavMeshAgent>();
    agent.SetDestination({4, 0, 5});
    RunFor(0.5f);
    // Moved to the far side of the wall on its way, the guard has to find its route again from
    // there. It stops 1 short of z = 5 because of its stopping distance.
    guard.GetTransform().SetPosition({4, 0, -8});
    ASSERT_TRUE(RunUntil([&] { return !agent.HasPath(); }));
    EXPECT_THAT(At(guard), IsNear(Vec3(4, 0, 4), 0.1));

    // With the agent off, physics has the body again: the push to the left slides it from x = 4 to
    // about 2.7, where it comes to rest.
    agent.SetEnabled(false);
    guard.Find<RigidBody>()->SetVelocity(Left * 4.0f);
    RunFor(2);
    EXPECT_THAT(At(guard), IsNear(Vec3(2.7f, 0, 4), 0.15));
}

TEST_F(NavigationTest, TheAgentWithTheHigherNumberGivesWay) {
    surface.BuildNavMesh();
    NavMeshAgent& senior = Agent({-5, 0, 6}, "{priority: 10}");
    NavMeshAgent& junior = Agent({5, 0, 6}, "{priority: 60}");
    // Both targets are read before a frame runs, so the two agents swap places head-on along z =
    // 6. Only the junior may leave that line.
    senior.SetDestination(At(junior));
    junior.SetDestination(At(senior));
    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_GT(Distance(At(senior), At(junior)), 0.9f);
            EXPECT_NEAR(At(senior).z, 6, 0.001);
            return !senior.HasPath() && !junior.HasPath();
        },
        4));
}

TEST_F(NavigationTest, AnAgentGoesRoundAnObstacleOrStopsAtItsSide) {
    surface.BuildNavMesh();
    Object& obstacle = Spawn("{position: [-3, 0.7, 6], scale: 2, NavMeshObstacle: {radius: 0.5}}");
    NavMeshAgent& passer = Agent({-3, 0, 3}, "{radius: 0.4}");
    NavMeshAgent& seeker = Agent({-3, 0, 9}, "{radius: 0.4}");
    passer.SetDestination({-3, 0, 9.5f});
    seeker.SetDestination(At(obstacle));
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const NavMeshAgent* agent : {&passer, &seeker}) {
                // The obstacle's radius of 0.5 is doubled by its scale, and the agent adds 0.4:
                // 1.4 between centres. Heights are left out because the obstacle's centre is above
                // the ground.
                EXPECT_GE(Distance(Flat(At(*agent)), Flat(At(obstacle))), 1.4f - 0.001f);
            }
            return !passer.HasPath();
        },
        5));
    EXPECT_THAT(At(passer), IsNear(Vec3(-3, 0, 9.5f), 0.06));
    EXPECT_NEAR(Distance(Flat(At(seeker)), Flat(At(obstacle))), 1.4f, 0.05);
    EXPECT_LT(Length(seeker.Velocity()), 0.1f) << "it does not circle what it cannot reach";

    obstacle.SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return !seeker.HasPath(); }, 3));
}

TEST_F(NavigationTest, AnObstacleThatLeavesNoRoomHoldsAnAgentUpUntilItGoes) {
    surface.BuildNavMesh();
    // Across the gap beside the wall, too near either side for the agent to pass.
    Object& obstacle = Spawn("{position: [4.5, 0.7, 0], NavMeshObstacle: {radius: 1.5}}");
    NavMeshAgent& agent = Agent({4.5f, 0, -6}, "{radius: 0.4}");
    agent.SetDestination({4.5f, 0, 6});
    RunFor(1);
    EXPECT_EQ(agent.HeldUpTime(), 0) << "on its way";
    // The time counts only while the agent is stuck. Its path stays, so it walks on by itself when
    // the obstacle goes, and the count returns to zero.
    EXPECT_TRUE(RunUntil([&] { return agent.HeldUpTime() > 1; }, 4));
    EXPECT_LT(At(agent).z, 0);
    EXPECT_TRUE(agent.HasPath());

    obstacle.SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return At(agent).z > 0; }, 3));
    EXPECT_EQ(agent.HeldUpTime(), 0);
}

} // namespace
} // namespace Testing
