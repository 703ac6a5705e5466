#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::World {

class ILocationInfoHolder;

/// Holds a taller height for a ninja, which nothing applies: ninjas keep the height of their template.
class IncreaseYScaleForNinja final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Optional("targetYScale", _targetYScale); }
    void Construct(ISaveLoadService& saveLoadService, ILocationInfoHolder& locationInfoHolder);

private:
    float _targetYScale = 1.2f;
    const Data::ProgressData* _progressData = nullptr;
    ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::Game::World
