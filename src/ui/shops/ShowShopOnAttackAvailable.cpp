/*
 * Waits a short moment after the start, then looks once through its attacks and opens the shop if
 * one of them is new at the current level. Construct has to supply the progress data before the
 * routine reads the level.
 */
#include "ui/shops/ShowShopOnAttackAvailable.h"

#include <algorithm>

#include "creature/attacks/CreatureAttack.h"
#include "data/PersistentData.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/shops/ShopView.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float StartDelay = 0.2f;

} // namespace

void ShowShopOnAttackAvailable::Describe(Host::Fields& fields) {
    fields.Required("shopView", _shopView);
    fields.Required("attacksToShow", _attacksToShow);
}

void ShowShopOnAttackAvailable::Construct(ISaveLoadService& saveLoadService) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

void ShowShopOnAttackAvailable::OnStart() {
    StartRoutine(ShowWhenAvailable());
}

Host::Routine ShowShopOnAttackAvailable::ShowWhenAvailable() {
    co_await Host::Wait(StartDelay);
    const auto isNew = [this](const auto* attack) {
        // The levels must be equal, so an attack left unbought does not open the shop again later:
        // one that requires level 4 counts at level 4 but not at level 5.
        return !attack->IsUnlocked() && attack->LevelRequired() == _progressData->Level;
    };
    if (std::ranges::any_of(_attacksToShow, isNew)) {
        _shopView->Show();
    }
}

} // namespace Karvel::Scripts::UI
