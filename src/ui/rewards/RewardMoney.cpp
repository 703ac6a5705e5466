/*
 * Works out what a finished level pays, credits it to the player's record and labels the sum. On
 * creation the component fixes two figures, the coins collected and the reward on top, and keeps
 * them in fields. MultiplyReward later builds on those figures, so it must come after creation.
 */
#include "ui/rewards/RewardMoney.h"

#include "core/CustomExtensions.h"
#include "data/PersistentData.h"
#include "host/widgets/Text.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/progress/PushBonusDistanceRecord.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float RewardShare = 0.5f;
constexpr float BonusLevelMultiplier = 2;
constexpr int FirstRicherLevel = 10;
constexpr float RicherLevelMultiplier = 1.5f;
/// A bonus level's distance counts in this many steps.
constexpr float DistanceSteps = 10;

std::string RewardLabel(int amount) {
    return "+" + CustomExtensions::CurrencyPrettyString(amount);
}

} // namespace

void RewardMoney::Describe(Host::Fields& fields) {
    fields.Required("rewardText", _rewardText);
    fields.Optional("gemsRewardText", _gemsRewardText);
    fields.Optional("guaranteedMoneyPerLevel", _guaranteedMoneyPerLevel);
    fields.Optional("pushBonusDistanceRecord", _pushBonusDistanceRecord);
}

void RewardMoney::Construct(ISaveLoadService& saveLoadService, Game::World::ILocationInfoHolder& locationInfoHolder) {
    _saveLoadService = &saveLoadService;
    _locationInfoHolder = &locationInfoHolder;
}

void RewardMoney::OnCreate() {
    // The collected coins are read after the guaranteed money is credited but before the reward
    // is, so the reward is worked out from a figure that precedes it.
    Data::PlayerData& player = _saveLoadService->PersistentData().PlayerData;
    player.AddCoins(_guaranteedMoneyPerLevel);
    _collectedCoins = Host::RoundToInt(player.CoinsInThisLevel);
    _rewardAmount = CalculateReward(_collectedCoins);
    _rewardText->SetText(RewardLabel(_rewardAmount + _collectedCoins));
    player.AddCoins(_rewardAmount);
}

int RewardMoney::CalculateReward(int collectedCoins) const {
    const Data::PersistentData& record = _saveLoadService->PersistentData();
    const bool isBonusLevel = _locationInfoHolder->IsBonusLevel();
    const float ordinaryMultiplier = record.ProgressData.Level < FirstRicherLevel ? 1 : RicherLevelMultiplier;
    // Keys count from one, so finding none still leaves a reward. With 100 coins, 2 keys and level
    // 12, an ordinary level gives 100 * 0.5 * 3 * 1.5 = 225.
    const auto rewardFor = [&](int coins) {
        return Host::RoundToInt(static_cast<float>(coins) * RewardShare *
                                static_cast<float>(record.PlayerData.Keys + 1) *
                                (isBonusLevel ? BonusLevelMultiplier : ordinaryMultiplier));
    };
    // The distance scales an already rounded reward. For 40 coins, no keys and a distance of 3.14,
    // this is 80 * 31 = 2480. A bonus level without a distance record takes the plain formula
    // below.
    if (isBonusLevel && _pushBonusDistanceRecord) {
        return rewardFor(2 * collectedCoins) *
               Host::RoundToInt(_pushBonusDistanceRecord->CalculateCurrentDistance() * DistanceSteps);
    }
    return rewardFor(collectedCoins);
}

void RewardMoney::MultiplyReward(int multiplier) {
    Data::PlayerData& player = _saveLoadService->PersistentData().PlayerData;
    const int total = _collectedCoins + _rewardAmount;
    _rewardText->SetText(RewardLabel(multiplier * total));
    // One share counts as credited already, so only the rest is added: a total of 150 tripled is
    // labelled 450 and adds 300. The stored figures stay unmultiplied, so a second call would add
    // to the record again.
    player.AddCoins((multiplier - 1) * total);
    if (_gemsRewardText && _gemsRewardText->GetObject().ActiveInHierarchy()) {
        _gemsRewardText->SetText(RewardLabel(multiplier * _gemsRewardAmount));
        player.AddGems((multiplier - 1) * _gemsRewardAmount);
    }
}

} // namespace Karvel::Scripts::UI
