/*
 * Shows how many of a boss's lives are left. Initialize ties the bar to one boss and sets the fill
 * at once; after that each Attacked event eases the fill to a newly computed fraction.
 */
#include "ui/hud/BossLifeUI.h"

#include "host/widgets/Image.h"
#include "host/widgets/WidgetTweens.h"
#include "world/bosses/BossEnemy.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::NewGame::NewUI {
namespace {

constexpr float FillDuration = 0.5f;

} // namespace

void BossLifeUI::Describe(Host::Fields& fields) {
    fields.Required("progressSlider", _progressSlider);
    fields.Required("bossIcon", _bossIcon);
    fields.Required("fillImage", _fillImage);
}

void BossLifeUI::Initialize(Game::World::BossEnemy& bossEnemy) {
    GetObject().SetActive(true);
    _bossEnemy = &bossEnemy;
    bossEnemy.Attacked.Add(this, &BossLifeUI::OnBossAttacked);
    _progressSlider->SetActive(false);
    _fillImage->SetFillAmount(LivesLeftFraction());
    const Game::World::LocationSettings& location = _locationInfoHolder->GetCurrentLocationSettings(false);
    _bossIcon->SetSprite(location.BossIcon());
}

void BossLifeUI::OnBossAttacked() {
    // The fraction is worked out afresh from the boss's own counts, so no running total is kept
    // here that could drift.
    _fillTween.Replace(
        Host::Tweens::FillAmount(this, *_fillImage, LivesLeftFraction(), FillDuration).SetEase(Host::Ease::Linear));
}

float BossLifeUI::LivesLeftFraction() const {
    const int lives = _bossEnemy->TotalLives();
    // With 5 lives and 2 attacks this is 3 / 5 = 0.6. A boss with no lives gives 0 instead of a
    // division by zero.
    return lives > 0 ? static_cast<float>(lives - _bossEnemy->TimesAttacked()) / static_cast<float>(lives) : 0;
}

} // namespace Karvel::Scripts::NewGame::NewUI
