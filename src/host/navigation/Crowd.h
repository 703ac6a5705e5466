#pragma once

#include <vector>

#include "host/navigation/NavMesh.h"

namespace Host {

class Walker;

/// The active mesh and the enabled agents, as PerRun<Crowd>(). It keeps them out of each other's way.
class Crowd {
public:
    Crowd();

    const NavMesh* Mesh() const { return _mesh; }
    void SetMesh(const NavMesh* mesh);

    void Add(Walker& walker);
    void Remove(Walker& walker) { std::erase(_walkers, &walker); }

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

    const NavMesh* _mesh = nullptr;
    std::vector<Walker*> _walkers;
    std::vector<Member> _members;
};

} // namespace Host
