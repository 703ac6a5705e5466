/*
 * Forwards the facade's calls to the global kit, the regional kit or VeskAdsManager and keeps no
 * state of its own. The start and the end of a game also pass to TryAttackCtrl, after the kit has
 * had its report.
 */
#include "regional/Tarnwick.h"

#include <fmt/format.h>

#include "host/kit/Kits.h"
#include "regional/ads/VeskAdsManager.h"
#include "regional/trial/TryAttackCtrl.h"

namespace Karvel::Scripts::Regional {

void Tarnwick::SubscribeOnInitFinishedEvent(Host::Callback<bool> onInitFinished) {
    Host::GlobalKit().SubscribeOnInitFinished(std::move(onInitFinished));
}

std::string Tarnwick::GetPlayerCohort() {
    return Host::GlobalKit().PlayerCohort();
}

void Tarnwick::OnGameStarted(std::string_view levelNumber) {
    Host::RegionalKit().LevelStart(levelNumber);
    TryAttackCtrl::Act_GameStart();
}

void Tarnwick::OnGameFinished(bool levelComplete, float score, std::string_view levelNumber) {
    // A win and a loss differ only in the report; the score goes out as text, 12.5 as "12.5", and
    // the trial's hook runs either way.
    if (levelComplete) {
        Host::RegionalKit().LevelFinish(levelNumber, fmt::to_string(score));
    } else {
        Host::RegionalKit().LevelFail(levelNumber, fmt::to_string(score));
    }
    TryAttackCtrl::Act_GameEnd();
}

void Tarnwick::ShowRewardedVideo(Host::Callback<bool> onComplete, std::string_view rewardedType) {
    // Instance is set in VeskAdsManager::OnCreate, so that component must exist before this call.
    VeskAdsManager::Instance->OpenAd(rewardedType, std::move(onComplete));
}

} // namespace Karvel::Scripts::Regional
