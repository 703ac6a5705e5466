/*
 * Plays the row of found keys: each activation starts a routine that waits, fills the keys one by
 * one and, for a full row, switches on the rays.
 */
#include "ui/rewards/WinKeysManager.h"

#include "data/PersistentData.h"
#include "host/tweens/Tweens.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI {

void WinKey::Describe(Host::Fields& fields) {
    fields.Required("foregroundImage", _foregroundImage);
    fields.Optional("duration", _duration);
    fields.Optional("ease", _ease);
}

void WinKey::OnCreate() {
    _foregroundImage->SetLocalScale(0);
}

void WinKey::Fill() {
    // Emptied again so that a replay grows from nothing.
    _foregroundImage->SetLocalScale(0);
    _fillTween.Replace(Host::Tweens::Scale(this, *_foregroundImage, 1, _duration).SetEase(_ease));
}

void WinKeysManager::Describe(Host::Fields& fields) {
    fields.Required("keys", _keys);
    fields.Optional("initialDelay", _initialDelay);
    fields.Optional("delayBetweenKeys", _delayBetweenKeys);
    fields.Required("raysGameObject", _raysGameObject);
}

void WinKeysManager::OnCreate() {
    GetObject().SetActive(false);
}

void WinKeysManager::OnEnable() {
    // A routine left from an earlier activation would otherwise fill the keys alongside the new
    // one.
    StopAllRoutines();
    StartRoutine(FillKeys(_saveLoadService->PersistentData().PlayerData.Keys));
}

Host::Routine WinKeysManager::FillKeys(int keys) {
    co_await Host::Wait(_initialDelay);
    // Both limits matter: with three slots, five keys fill three and bring the rays, while two
    // keys fill two and bring none.
    for (int i = 0; i < keys && i < std::ssize(_keys); ++i) {
        _keys[i]->Fill();
        co_await Host::Wait(_delayBetweenKeys);
    }
    if (keys >= std::ssize(_keys)) {
        _raysGameObject->SetActive(true);
    }
}

} // namespace Karvel::Scripts::UI
