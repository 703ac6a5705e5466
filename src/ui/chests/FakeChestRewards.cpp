/*
 * Shows one picture in a chest: a random skin, or a draw from the common or the rare list. The
 * index drawn from each list is kept, so that ResetState can hide that picture without going
 * through the whole list.
 */
#include "ui/chests/FakeChestRewards.h"

#include <fmt/format.h>

#include "host/widgets/Text.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float RareChance = 0.3f;
constexpr int FirstSkinChild = 2;

} // namespace

void FakeChestRewards::Describe(Host::Fields& fields) {
    fields.Required("highProbabilityRewards", _highProbabilityRewards);
    fields.Required("lowProbabilityRewards", _lowProbabilityRewards);
    fields.Required("skinRewards", _skinRewards);
    fields.Optional("moneyRewardAmount", _moneyRewardAmount);
    fields.Required("moneyRewardText", _moneyRewardText);
    fields.Required("chestIcon", _chestIcon);
    // ResetState indexes both lists, even one that nothing was drawn from, so neither may be
    // empty.
    if (_highProbabilityRewards.empty() || _lowProbabilityRewards.empty()) {
        fields.Fail("each list of rewards needs a picture");
    }
}

void FakeChestRewards::OnCreate() {
    for (const auto* rewards : {&_highProbabilityRewards, &_lowProbabilityRewards}) {
        for (const auto& picture : *rewards) {
            picture->SetActive(false);
        }
    }
    // The amount is drawn once at creation and stays the same through later rounds.
    _moneyRewardText->SetText(fmt::format("+{}", Host::Random::Pick(_moneyRewardAmount)));
}

void FakeChestRewards::RevealFakeReward(bool isSkin) {
    _chestIcon->SetActive(false);
    _skinRewards->SetActive(isSkin);
    if (isSkin) {
        ShowRandomSkin();
    } else {
        // A draw of 0.29 takes the low probability list, one of 0.3 the high one.
        const bool isRare = Host::Random::Value() < RareChance;
        const auto& rewards = isRare ? _lowProbabilityRewards : _highProbabilityRewards;
        const int shown = Host::Random::Range(0, static_cast<int>(rewards.size()));
        (isRare ? _lowProbabilityIndex : _highProbabilityIndex) = shown;
        rewards[static_cast<std::size_t>(shown)]->SetActive(true);
    }
}

void FakeChestRewards::ShowRandomSkin() {
    const auto children = _skinRewards->Children();
    const auto count = static_cast<int>(children.size());
    const int shown = Host::Random::Range(FirstSkinChild, count);
    // With five children, shown is 2, 3 or 4, and children 0 and 1 are left alone. Each skin is
    // switched on or off, so one from an earlier round can't stay beside the new one.
    for (int i = FirstSkinChild; i < count; ++i) {
        children[i]->SetActive(i == shown);
    }
}

void FakeChestRewards::EnableSkinRew() {
    _skinRewards->SetActive(false);
}

void FakeChestRewards::ResetState() {
    // An index that was never drawn is still 0, and hiding that picture again changes nothing,
    // since OnCreate has hidden them all.
    _lowProbabilityRewards[static_cast<std::size_t>(_lowProbabilityIndex)]->SetActive(false);
    _highProbabilityRewards[static_cast<std::size_t>(_highProbabilityIndex)]->SetActive(false);
    _skinRewards->SetActive(false);
}

} // namespace Karvel::Scripts::UI
