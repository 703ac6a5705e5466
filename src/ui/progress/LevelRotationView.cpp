/*
 * Draws the row of bars between two location icons and sets a bobbing arrow over the current one.
 * OnStart runs a routine that first sets icons and passed bars with the arrow hidden, then places
 * the arrow a frame later. Both steps take the bar from CurrentBarIndex, so the passed bars always
 * end just before the arrow.
 */
#include "ui/progress/LevelRotationView.h"

#include "data/PersistentData.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Image.h"
#include "host/widgets/Sprite.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/progress/BarSpriteChangers.h"
#include "world/levels/ILevelBlocksFactory.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float ArrowBob = 15;
constexpr float ArrowBobDuration = 0.5f;

} // namespace

void LevelRotationView::Describe(Host::Fields& fields) {
    fields.Required("currentLocationIcon", _currentLocationIcon);
    fields.Required("nextLocationIcon", _nextLocationIcon);
    fields.Required("levelBarsImages", _levelBarsImages);
    fields.Required("currentLevelArrow", _currentLevelArrow);
    fields.Required("passedLevelBarSprite", _passedLevelBarSprite);
    if (_levelBarsImages.empty()) {
        fields.Fail("the row needs at least one bar");
    }
}

void LevelRotationView::Construct(Game::World::ILocationInfoHolder& locationInfoHolder,
                                  ISaveLoadService& saveLoadService,
                                  Game::World::ILevelBlocksFactory& levelBlocksFactory) {
    _locationInfoHolder = &locationInfoHolder;
    _progressData = &saveLoadService.PersistentData().ProgressData;
    _levelBlocksFactory = &levelBlocksFactory;
}

void LevelRotationView::OnStart() {
    StartRoutine(ShowLocation());
}

void LevelRotationView::OnDisable() {
    // The bob loops forever, so nothing but this ends it when the view is disabled.
    _arrowTween.Kill();
}

Host::Routine LevelRotationView::ShowLocation() {
    UpdateVisualState();
    co_await Host::NextFrame();
    PlaceArrow();
}

int LevelRotationView::CurrentBarIndex() const {
    const int level = _locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation();
    // Turns a level number that counts from 1 into a valid index. With five bars, level 3 gives 2,
    // level 7 gives 4 and level 0 gives 0. Describe rejects an empty row, which would leave the
    // clamp without a valid range.
    return Host::Clamp(level, 1, static_cast<int>(_levelBarsImages.size())) - 1;
}

void LevelRotationView::UpdateVisualState() {
    const Game::World::LocationSettings& current = _progressData->Level <= LastIntroductionLevel
                                                       ? _levelBlocksFactory->GetFirstLocationSettings()
                                                       : _locationInfoHolder->GetCurrentLocationSettings(false);
    _currentLocationIcon->SetSprite(current.Icon());
    _nextLocationIcon->SetSprite(_locationInfoHolder->GetNextLocationSettings().Icon());
    // Hidden until PlaceArrow, so the arrow is not seen at its old place during the frame between.
    _currentLevelArrow->GetObject().SetActive(false);
    // At index 2, bars 0 and 1 become passed and bar 2 keeps its sprite.
    for (const auto& bar : std::span(_levelBarsImages).first(CurrentBarIndex())) {
        bar->SetSprite(_passedLevelBarSprite);
    }
}

void LevelRotationView::PlaceArrow() {
    Host::Transform& arrow = *_currentLevelArrow;
    // Only x comes from the bar; the arrow keeps its authored height.
    arrow.SetPosition({_levelBarsImages[CurrentBarIndex()]->GetTransform().Position().x, arrow.Position().y, 0});
    arrow.GetObject().SetActive(true);
    // The target is relative to the arrow's own height, so it moves between that height and 15
    // above it.
    _arrowTween.Replace(Host::Tweens::LocalMoveY(this, arrow, arrow.LocalPosition().y + ArrowBob, ArrowBobDuration)
                            .SetLoops(Host::Tween::Forever, Host::LoopType::Yoyo));
}

} // namespace Karvel::Scripts::UI
