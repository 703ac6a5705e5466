#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::Game::World {
class ILocationInfoHolder;
}

namespace Karvel::Scripts::UI {

class PushBonusDistanceRecord;

/// Credits a level's coins when its result screen is first shown, and labels their total.
class RewardMoney final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, Game::World::ILocationInfoHolder& locationInfoHolder);

    /// What comes on top of the coins collected, for the keys found, the level reached and the distance pushed.
    int CalculateReward(int collectedCoins) const;
    /// Brings the level's total credit up to this multiple of itself.
    void MultiplyReward(int multiplier);

private:
    void OnCreate() override;

    Host::Ref<Host::Text> _rewardText;
    Host::Ref<Host::Text> _gemsRewardText;
    int _guaranteedMoneyPerLevel = 50;
    Host::Ref<PushBonusDistanceRecord> _pushBonusDistanceRecord;
    ISaveLoadService* _saveLoadService = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    int _collectedCoins = 0;
    int _rewardAmount = 0;
    int _gemsRewardAmount = 0;
};

} // namespace Karvel::Scripts::UI
