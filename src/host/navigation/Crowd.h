#pragma once

#include <vector>

#include "host/navigation/NavMesh.h"

namespace Host {

class NavMeshObstacle;
class Walker;

/// The active mesh, the enabled agents and obstacles, as PerRun<Crowd>(). It keeps the agents out of each other's way
/// and out of the obstacles.
class Crowd {
public:
    Crowd();

    const NavMesh* Mesh() const { return _mesh; }
    void SetMesh(const NavMesh* mesh);

    void Add(Walker& walker);
    void Remove(Walker& walker) { std::erase(_walkers, &walker); }
    void Add(const NavMeshObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void Remove(const NavMeshObstacle& obstacle) { std::erase(_obstacles, &obstacle); }

private:
    /// A walker as the others see it in this frame.
    struct Member {
        Walker* walker;
        Vec3 position;
        Vec3 wantedVelocity;
        float radius;
        int priority;
        /// A sideways change of course, as a fraction of the speed.
        Vec3 swerve = Zero;
        /// How far others have pushed it.
        Vec3 push = Zero;
    };

    void Update();
    static void Avoid(Member& a, Member& b, float seconds);
    static void KeepOut(Member& member, const Member& obstacle, Vec3& velocity, float seconds);

    const NavMesh* _mesh = nullptr;
    std::vector<Walker*> _walkers;
    std::vector<const NavMeshObstacle*> _obstacles;
    std::vector<Member> _members;
    /// The obstacles as the agents see them in this frame: members that never move and always have their way.
    std::vector<Member> _blocks;
};

} // namespace Host
