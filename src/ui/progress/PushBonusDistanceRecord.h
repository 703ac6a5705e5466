#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"
#include "ui/progress/WayToFinish.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::Data {
struct PushBonusData;
}

namespace Karvel::Scripts::UI {

/// Shows how far a bonus level was pushed, and keeps the best distance.
class PushBonusDistanceRecord final : public Host::Component, WayToFinish {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator);

    /// From 0 at the start to 1 at the finish door.
    float CalculateCurrentDistance() const;

private:
    void OnEnable() override;

    Host::Ref<Host::Text> _currentDistanceText;
    Host::Ref<Host::Text> _bestDistanceText;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameMediator* _gameMediator = nullptr;
    Data::PushBonusData* _pushBonusData = nullptr;
};

} // namespace Karvel::Scripts::UI
