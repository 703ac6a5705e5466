/*
 * Runs the offer of a locked attack from display to return. Enabling the screen silences the
 * joystick, picks an attack and fills in its texts and icon. The try button opens an advert, whose
 * callback unlocks the attack and hides the screen. The attack then stays in _cAttack until
 * EndTrial locks it again, so that pointer and _isTryUseSkill together record what is on loan.
 */
#include "regional/trial/TryAttackScreen.h"

#include <fmt/format.h>

#include "creature/attacks/CreatureAttack.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "regional/ads/VeskAdsManager.h"
#include "services/input/Joystick.h"
#include "services/runtime/IAssetsProvider.h"

namespace Karvel::Scripts::Regional {
namespace {

using Game::Player::CreatureAttack;

constexpr std::string_view AttacksPath = "CreatureAttacks/";
constexpr int DecimateId = 0;
constexpr int PushThrowId = 5;
constexpr float ContentDelay = 0.5f;

} // namespace

void TryAttackScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("tryButton", _tryButton);
    fields.Required("loseItButton", _loseItButton);
    fields.Required("joystick", _joystick);
    fields.Required("icons", _icons);
    fields.Required("titleText", _titleText);
    fields.Required("subtitleText", _subtitleText);
    fields.Required("conditionText", _conditionText);
}

CreatureAttack* TryAttackScreen::CollectAttacks() {
    _attacks = _assetsProvider->LoadAll<CreatureAttack>(AttacksPath);
    // A copy is filtered, so _attacks keeps the full list as loaded.
    auto attacks = _attacks;
    std::erase_if(attacks, [](const CreatureAttack* attack) {
        return attack->IsUnlocked() || attack->Id() == DecimateId || attack->Id() == PushThrowId;
    });
    return attacks.empty() ? nullptr : Host::Random::Pick(attacks);
}

void TryAttackScreen::EndTrial() {
    // Both fields are cleared here, so a second call finds nothing to lock. An offer that was
    // never granted is dropped without locking.
    CreatureAttack* attack = std::exchange(_cAttack, nullptr);
    if (std::exchange(_isTryUseSkill, false) && attack) {
        attack->LockForTryUse();
    }
    if (IsActiveAndEnabled()) {
        Hide();
    }
}

void TryAttackScreen::OnCreate() {
    UIScreen::OnCreate();
    _loseItButton->Clicked.Add(this, &TryAttackScreen::OnLoseItButtonClick);
    _tryButton->Clicked.Add(this, &TryAttackScreen::TryClick);
}

void TryAttackScreen::OnEnable() {
    // Clears the input before the joystick is switched off, so a finger held down as the screen
    // opens leaves no direction behind.
    _joystick->Release();
    _joystick->GetObject().SetActive(false);
    InitSkin();
    _contentDelay.Replace(Host::Tweens::After(this, ContentDelay, [this] { Content().SetActive(true); }));
}

void TryAttackScreen::OnDisable() {
    Content().SetActive(false);
    // The joystick may already be gone when the screen is disabled.
    if (_joystick) {
        _joystick->GetObject().SetActive(true);
    }
}

void TryAttackScreen::InitSkin() {
    _cAttack = CollectAttacks();
    if (!_cAttack) {
        return;
    }
    _titleText->SetText(_cAttack->Title());
    _subtitleText->SetText(_cAttack->Subtitle());
    _conditionText->SetText(_cAttack->CanBeDisplayedForBuy() ? "" : fmt::format("{}关解锁", _cAttack->LevelRequired()));
    // Icons are matched by position, counting from 1: attack id 3 shows the icon at index 2 and
    // hides the others.
    for (int id = 1; const auto& icon : _icons) {
        icon->SetActive(id++ == _cAttack->Id());
    }
}

void TryAttackScreen::TryClick() {
    if (VeskAdsManager::Instance->IsAdReady(AdvertPlacement, false)) {
        VeskAdsManager::Instance->OpenAd(AdvertPlacement, {this, &TryAttackScreen::OnAdvertClosed});
    }
}

void TryAttackScreen::OnAdvertClosed(bool isGranted) {
    // After EndTrial the attack is null, so an advert that closes late unlocks nothing.
    if (isGranted && _cAttack) {
        _cAttack->UnlockForTryUse();
        _isTryUseSkill = true;
        Hide();
    }
}

} // namespace Karvel::Scripts::Regional
