#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::World {

/// Marks the place that progress is measured towards, and announces it when the level starts.
class FinishDoor final : public Host::Component {
public:
    void Construct(IGameMediator& gameMediator) { _gameMediator = &gameMediator; }

private:
    void OnStart() override;

    IGameMediator* _gameMediator = nullptr;
};

/// What every progress measure is built on: the door's squared distance from the origin less the point's.
inline float DistanceToEnd(const FinishDoor& door, const Host::Vec3& point) {
    return Host::SqrLength(door.GetTransform().Position()) - Host::SqrLength(point);
}

} // namespace Karvel::Scripts::Game::World
