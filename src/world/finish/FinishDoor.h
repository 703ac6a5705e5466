#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::World {

/// Marks the place that progress is measured towards, and announces it when the level starts.
class FinishDoor final : public Host::Component {
public:
    void Construct(IGameMediator& gameMediator) { _gameMediator = &gameMediator; }

    /// What every progress measure is built on: the door's squared distance from the origin less the point's.
    float DistanceToEnd(const Host::Vec3& point) const {
        return Host::SqrLength(GetTransform().Position()) - Host::SqrLength(point);
    }

private:
    void OnStart() override;

    IGameMediator* _gameMediator = nullptr;
};

} // namespace Karvel::Scripts::Game::World
