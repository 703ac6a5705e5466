/*
 * Writes a skin's level, health and speed as text and its progress on a slider. OnCreate draws the
 * current state at once and then listens to the skin's Upgraded event; after each upgrade the
 * texts are rewritten and the slider glides to its new share.
 */
#include "ui/skinupgrades/SkinUpgradeLevelDisplay.h"

#include <fmt/format.h>

#include "creature/catalogues/SkinSetting.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {
namespace {

constexpr float FillDuration = 0.5f;

} // namespace

void SkinUpgradeLevelDisplay::Describe(Host::Fields& fields) {
    fields.Required("currentSkin", _currentSkin);
    fields.Required("levelText", _levelText);
    fields.Required("lifeText", _lifeText);
    fields.Required("speedText", _speedText);
    fields.Required("levelsSlider", _levelsSlider);
}

void SkinUpgradeLevelDisplay::OnCreate() {
    UpdateTexts();
    // Set without a tween, so the bar starts at its real value and only later upgrades are
    // animated.
    _levelsSlider->SetValue(_currentSkin->UpgradePercentage());
    _currentSkin->Upgraded.Add(this, &SkinUpgradeLevelDisplay::OnUpgraded);
}

void SkinUpgradeLevelDisplay::UpdateTexts() {
    const Game::Player::SkinUpgradeLevel& row = _currentSkin->CurrentUpgradeLevel();
    _lifeText->SetText(fmt::format("{} HP", row.HealthAmount));
    // The cast drops the fraction, so 7.9 shows as "7 %".
    _speedText->SetText(fmt::format("{} %", static_cast<int>(row.MetersPerSec)));
    _levelText->SetText(fmt::format("Level {}", _currentSkin->CurrentUpgradeLevelNumber()));
}

void SkinUpgradeLevelDisplay::OnUpgraded() {
    UpdateTexts();
    _fillTween.Replace(Host::Tweens::SliderValue(this, *_levelsSlider, _currentSkin->UpgradePercentage(), FillDuration)
                           .SetEase(Host::Ease::Linear));
}

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
