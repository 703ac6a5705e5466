/*
 * Shows a location's levels as a row of bars that leads up to a boss icon. OnCreate hides the view
 * through the second level and otherwise calls UpdateVisualState, which sets sprites and colours
 * bar by bar and then picks one image to flash. The lose screen uses the same path with other
 * colours, the arrow switched on and the flash moved to the first level.
 */
#include "ui/progress/LocationContractView.h"

#include <algorithm>

#include "data/PersistentData.h"
#include "host/widgets/Image.h"
#include "host/widgets/Sprite.h"
#include "host/widgets/WidgetTweens.h"
#include "services/saving/ISaveLoadService.h"
#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::NewGame::NewUI::LocationView {
namespace {

constexpr int LastTutorialLevel = 2;
constexpr float FlashDuration = 0.5f;

} // namespace

void LocationContractView::Describe(Host::Fields& fields) {
    fields.Required("bossIcon", _bossIcon);
    fields.Required("bossOutline", _bossOutline);
    fields.Required("levelBarsImages", _levelBarsImages);
    fields.Required("currentLevelArrow", _currentLevelArrow);
    fields.Required("goldenLevelBarSprite", _goldenLevelBarSprite);
    fields.Required("armoryLevelBarSprite", _armoryLevelBarSprite);
    fields.Optional("passedBarColor", _passedBarColor);
    fields.Optional("flashingBarColor", _flashingBarColor);
    fields.Optional("flashingEase", _flashingEase);
    fields.Optional("isInLoseScreen", _isInLoseScreen);
    fields.Optional("flashingLoseColor", _flashingLoseColor);
}

void LocationContractView::Construct(Game::World::ILocationInfoHolder& locationInfoHolder,
                                     ISaveLoadService& saveLoadService) {
    _locationInfoHolder = &locationInfoHolder;
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

void LocationContractView::OnCreate() {
    if (_progressData->Level > LastTutorialLevel) {
        UpdateVisualState();
    } else {
        GetObject().SetActive(false);
    }
}

void LocationContractView::UpdateVisualState() {
    const int current = _locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation();
    const Game::World::LocationSettings& location = _locationInfoHolder->GetCurrentLocationSettings(false);
    const int bossLevel = location.BossLevelNumber();
    _bossIcon->SetSprite(location.BossIcon());
    _currentLevelArrow->SetActive(_isInLoseScreen);

    for (int level = 1; level <= std::ssize(_levelBarsImages); ++level) {
        Host::Image& bar = *_levelBarsImages[level - 1];
        // The boss has its own icon, so bars stop one short of it: with the boss at level 6, bars
        // 1 to 5 are shown and further ones hidden.
        bar.GetObject().SetActive(level < bossLevel);
        // Tested first, so a level listed as both bonus and armory turns golden.
        if (level == location.BonusLevelNumber()) {
            bar.SetSprite(_goldenLevelBarSprite);
        } else if (std::ranges::count(location.ArmoryLevelNumbers(), level) > 0) {
            bar.SetSprite(_armoryLevelBarSprite);
        }
        // The lose screen tints the whole row, whatever the current level. Elsewhere, at level 3,
        // bars 1 and 2 take the passed colour and later bars keep their own.
        if (_isInLoseScreen || level < current) {
            bar.SetColor(_isInLoseScreen ? _flashingLoseColor : _passedBarColor);
        }
    }

    const int flashing = _isInLoseScreen ? 1 : current;
    // The boss level has no visible bar, so its outline flashes instead. A number outside the row
    // that is not the boss's flashes nothing.
    if (flashing == bossLevel) {
        Flash(*_bossOutline);
    } else if (flashing >= 1 && flashing <= std::ssize(_levelBarsImages)) {
        Flash(*_levelBarsImages[flashing - 1]);
    }
}

void LocationContractView::Flash(Host::Image& image) {
    // Runs after the bar colours are set, since the tween swings between the image's colour and
    // the flashing one. A single tween is held, so one image flashes at a time.
    _colorTween.Replace(Host::Tweens::Tint(this, image, _flashingBarColor, FlashDuration)
                            .SetEase(_flashingEase)
                            .SetLoops(Host::Tween::Forever, Host::LoopType::Yoyo));
}

} // namespace Karvel::Scripts::NewGame::NewUI::LocationView
