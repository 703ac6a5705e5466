/*
 * Decides at a level's start whether to open the trial screen, and ends the trial at the level's
 * end. Creation binds two static callbacks to this object, and these drive everything else. The
 * schedule text is parsed afresh at each start, so a changed setting applies from the next level.
 */
#include "regional/trial/TryAttackCtrl.h"

#include <fmt/format.h>

#include "creature/attacks/CreatureAttack.h"
#include "regional/ads/VeskAdsManager.h"
#include "regional/trial/TrialSchedule.h"
#include "regional/trial/TryAttackScreen.h"
#include "services/saving/ISaveLoadService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Regional {

void TryAttackCtrl::Describe(Host::Fields& fields) {
    fields.Required("tryAttackScreen", _tryAttackScreen);
}

void TryAttackCtrl::Construct(ISaveLoadService& saveLoadService, Game::World::ILocationInfoHolder& locationInfoHolder) {
    _saveLoadService = &saveLoadService;
    _locationInfoHolder = &locationInfoHolder;
}

void TryAttackCtrl::OnCreate() {
    Act_GameStart = {this, &TryAttackCtrl::OnGameStart};
    Act_GameEnd = {this, &TryAttackCtrl::OnGameEnd};
}

void TryAttackCtrl::OnGameStart() {
    // Only tells whether anything can be offered; the attack picked here is dropped, and the
    // screen picks its own when enabled.
    const bool hasOffer = _tryAttackScreen->CollectAttacks() != nullptr;
    const auto schedule = TrialSchedule::Parse(AdsName::level_try());
    const int level = _saveLoadService->PersistentData().ProgressData.Level;
    Host::Log::Error(fmt::format("TryAttackCtrl level = {}, required level = {}, interval = {}", level,
                                 schedule.requiredLevel, schedule.interval));

    // The advert is asked about last, only once the level and the attacks allow an offer.
    if (schedule.Includes(level) && !_locationInfoHolder->IsBonusLevel() && hasOffer &&
        VeskAdsManager::Instance->IsAdReady(TryAttackScreen::AdvertPlacement, true)) {
        _tryAttackScreen->Show();
    }
}

void TryAttackCtrl::OnGameEnd() {
    Host::Log::Error("TryAttackCtrl OnGameEnd == ");
    // The title has to be read before EndTrial, which clears the attack.
    if (_tryAttackScreen->isTryUseSkill() && _tryAttackScreen->cAttack()) {
        Host::Log::Error("TryAttackCtrl OnGameEnd 111 == " + _tryAttackScreen->cAttack()->Title());
    }
    _tryAttackScreen->EndTrial();
}

} // namespace Karvel::Scripts::Regional
