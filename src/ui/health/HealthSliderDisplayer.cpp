/*
 * Turns health, armor, attack and game start events into fades of the bar. Two flags gate them:
 * _canShow holds Show back just after an attack begins, and _shouldHide holds Hide back while the
 * bar is meant to stay on before play.
 */
#include "ui/health/HealthSliderDisplayer.h"

#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/health/Health.h"
#include "data/PersistentData.h"
#include "flow/IGameMediator.h"
#include "host/tweens/Tweens.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI::HealthSliderSystem {
namespace {

constexpr int FirstLevelShownBeforePlay = 3;
constexpr float ShownIntoPlay = 3;
constexpr float HiddenIntoAttack = 1;

} // namespace

void HealthSliderDisplayer::Describe(Host::Fields& fields) {
    HealthBarFader::Describe(fields);
    fields.Required("health", _health);
    fields.Optional("shouldHideWhileInAttack", _shouldHideWhileInAttack);
    fields.Optional("shouldShowBeforeGameStart", _shouldShowBeforeGameStart);
    fields.Required("creatureAttackBehaviour", _creatureAttackBehaviour);
    fields.Required("sizeTextsParent", _sizeTextsParent);
}

void HealthSliderDisplayer::Construct(IGameMediator& gameMediator, ISaveLoadService& saveLoadService) {
    _gameMediator = &gameMediator;
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

void HealthSliderDisplayer::OnCreate() {
    _health->HealthChanged.Add(this, &HealthSliderDisplayer::OnValueChanged);
    _health->ArmorChanged.Add(this, &HealthSliderDisplayer::OnValueChanged);
    if (_shouldHideWhileInAttack) {
        _creatureAttackBehaviour->Attacking.Add(this, &HealthSliderDisplayer::OnAttacking);
    }

    // Leaving here keeps _shouldHide true and skips the game start event, so the bar just follows
    // changes from the start.
    if (_progressData->Level < FirstLevelShownBeforePlay || !_shouldShowBeforeGameStart) {
        SetAlpha(0);
        return;
    }
    // Without this, the wait begun by a health change before play would take the bar away early.
    _shouldHide = false;
    SetAlpha(1);
    _gameMediator->OnGameStarted.Add(this, &HealthSliderDisplayer::OnGameStarted);
}

void HealthSliderDisplayer::Show(bool showSizes) {
    // While blocked, the size marks are left as they are too.
    if (_canShow) {
        _sizeTextsParent->SetActive(showSizes);
        FadeTo(1);
    }
}

void HealthSliderDisplayer::Hide() {
    if (_shouldHide) {
        HealthBarFader::Hide();
    }
}

void HealthSliderDisplayer::ForcedShow() {
    // Skips the _canShow gate and starts no wait, so nothing here hides the bar again.
    SetAlpha(1);
}

void HealthSliderDisplayer::OnGameStarted() {
    _shouldHide = true;
    // Fades directly, not through Hide. A change within these 3 s replaces the fade with a new
    // show, and HideLater then settles when the bar goes.
    FadeTo(0, ShownIntoPlay);
}

void HealthSliderDisplayer::OnValueChanged(float value, float /*fraction*/, float change) {
    // A gain such as +20 shows the size marks, a loss such as -20 hides them.
    Show(change > 0);
    HideLater(value);
}

void HealthSliderDisplayer::OnAttacking() {
    Hide();
    _canShow = false;
    // Each attack starts the block afresh: with attacks at 0 s and 0.6 s, the bar can show again
    // at 1.6 s.
    _blockShowTween.Replace(Host::Tweens::After(this, HiddenIntoAttack, [this] { _canShow = true; }));
}

} // namespace Karvel::Scripts::UI::HealthSliderSystem
