/*
 * Keeps a label in step with a balance held elsewhere. A derived class calls Follow from its
 * Construct, OnCreate then subscribes and writes the first text, and each change bounces the label
 * and rewrites it.
 */
#include "ui/hud/CurrencyDisplay.h"

#include "core/CustomExtensions.h"
#include "data/PersistentData.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Text.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI::Displays {
namespace {

constexpr Host::Vec3 Punch{0.2f};
constexpr float PunchDuration = 0.2f;
constexpr int PunchVibrato = 5;
constexpr float PunchElasticity = 0.5f;

} // namespace

void BalanceDisplay::Describe(Host::Fields& fields) {
    fields.Required("countLabel", _countLabel);
}

void BalanceDisplay::Follow(const float& balance, Host::Event<float, float>& changed) {
    // Only addresses are kept, and OnCreate uses them unchecked, so this must come first.
    _balance = &balance;
    _changed = &changed;
}

void BalanceDisplay::OnCreate() {
    _changed->Add(this, &BalanceDisplay::OnBalanceChanged);
    UpdateText();
}

void BalanceDisplay::OnBalanceChanged() {
    // Finishing the running punch first keeps quick changes from stacking their scales.
    _scaleTween.Complete();
    _scaleTween = Host::Tweens::PunchScale(this, _countLabel->GetTransform(), Punch, PunchDuration, PunchVibrato,
                                           PunchElasticity);
    UpdateText();
}

void BalanceDisplay::UpdateText() {
    // Reads the balance itself, not the event's values, so the same method serves the first text
    // and later ones.
    _countLabel->SetText(CustomExtensions::CurrencyPrettyString(*_balance));
}

void CurrencyDisplay::Construct(ISaveLoadService& saveLoadService) {
    Data::PlayerData& player = saveLoadService.PersistentData().PlayerData;
    Follow(player.Coins, player.OnCoinsAdded);
}

} // namespace Karvel::Scripts::UI::Displays
