#pragma once

#include <vector>

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// Keeps the application-wide list of all components of class T, in the order they joined.
template <class T>
class Roster {
public:
    static const std::vector<T*>& GetAll() { return Host::PerRun<Members>().list; }

    /// Those that are strictly nearer than the range.
    static std::vector<T*> GetAllInRange(const Host::Vec3& position, float range) {
        std::vector<T*> inRange = GetAll();
        std::erase_if(inRange, [&](const T* member) { return DistanceOf(*member, position) >= range; });
        return inRange;
    }

    /// Null when none is in range.
    static T* GetNearest(const Host::Vec3& position, float range) {
        T* nearest = nullptr;
        for (T* member : GetAll()) {
            if (const float distance = DistanceOf(*member, position); distance < range) {
                range = distance;
                nearest = member;
            }
        }
        return nearest;
    }

protected:
    void JoinRoster() { Host::PerRun<Members>().list.push_back(static_cast<T*>(this)); }
    void LeaveRoster() { std::erase(Host::PerRun<Members>().list, static_cast<T*>(this)); }

private:
    struct Members {
        std::vector<T*> list;
    };

    static float DistanceOf(const T& member, const Host::Vec3& position) {
        return Host::Distance(member.GetTransform().Position(), position);
    }
};

} // namespace Karvel::Scripts::Game::World
