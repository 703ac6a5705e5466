/*
 * Drives the in-level progress bars. The shared base sets the level numbers, subscribes to found
 * keys and owns the one fill tween, while each subclass decides what a key or an event does to the
 * bar. ProgressSlider fills in steps by keys and completes at the level's end;
 * ProgressSliderByDistance polls the creature's way to the door and uses keys only for the icon.
 * The subclass OnCreate methods call the base one, which sets _playerData.
 */
#include "ui/progress/ProgressSliders.h"

#include "data/PersistentData.h"
#include "flow/IGameMediator.h"
#include "host/widgets/Image.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Sprite.h"
#include "host/widgets/Text.h"
#include "host/widgets/WidgetTweens.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI {
namespace {

// Three keys fill 0.75, and reaching the level's end fills the last quarter.
constexpr float FillPerKey = 0.25f;
constexpr float KeyFillDuration = 0.3f;
constexpr float DistanceFillDuration = 0.2f;
constexpr Host::Vec3 KeyPunch{0.3f};
constexpr float KeyPunchDuration = 0.5f;
constexpr Host::Vec3 KeyShake{7};
constexpr float KeyShakeDuration = 0.75f;
/// Both bars are authored with a row of this many keys.
constexpr std::size_t KeysInRow = 3;

} // namespace

void LevelProgressBar::Describe(Host::Fields& fields) {
    fields.Required("slider", _slider);
    fields.Required("currentLevelText", _currentLevelText);
    fields.Required("nextLevelText", _nextLevelText);
    fields.Required("keyFoundSprite", _keyFoundSprite);
    fields.Required("keyImages", _keyImages);
}

void LevelProgressBar::Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator) {
    _saveLoadService = &saveLoadService;
    _gameMediator = &gameMediator;
}

void LevelProgressBar::OnCreate() {
    Data::PersistentData& record = _saveLoadService->PersistentData();
    _playerData = &record.PlayerData;
    _slider->SetValue(0);
    _currentLevelText->SetNumber(record.ProgressData.Level);
    _nextLevelText->SetNumber(record.ProgressData.Level + 1);
    // OnKeyAdded is virtual, so this one subscription reaches the subclass's version.
    _playerData->OnKeyAdded.Add(this, &LevelProgressBar::OnKeyAdded);
}

bool LevelProgressBar::HasIconFor(int keys) const {
    // Key counts start at 1 while icons start at 0. ShowKeyFound indexes with keys - 1 and does no
    // check of its own, so callers ask here first.
    return keys > 0 && keys <= std::ssize(_keyImages);
}

void LevelProgressBar::ShowKeyFound(int keys) {
    Host::Image& icon = *_keyImages[keys - 1];
    icon.SetSprite(_keyFoundSprite);
    // Ends an earlier punch or shake, so the new punch starts from the icon's normal scale.
    Host::Tweens::CompleteAll(icon.GetTransform());
    Host::Tweens::PunchScale(this, icon.GetTransform(), KeyPunch, KeyPunchDuration);
}

Host::Tween LevelProgressBar::FillTo(float value, float duration) {
    _fillTween.Replace(Host::Tweens::SliderValue(this, *_slider, value, duration));
    // Returned so that a caller can attach a step to the end of the fill.
    return _fillTween;
}

void ProgressSlider::OnCreate() {
    LevelProgressBar::OnCreate();
    _gameMediator->OnLevelEndReached.Add(this, &ProgressSlider::OnLevelEndReached);
    _gameMediator->OnTryEnterFinishLockedDoor.Add(this, &ProgressSlider::OnTryEnterFinishLockedDoor);
}

void ProgressSlider::OnKeyAdded(int keys) {
    if (HasIconFor(keys)) {
        // Finishes the previous key's fill, so this one starts from its full amount. The icon
        // changes only when the bar arrives: the second key fills to 0.5, then its icon pops.
        _fillTween.Complete();
        FillTo(static_cast<float>(keys) * FillPerKey, KeyFillDuration).OnComplete([this, keys] { ShowKeyFound(keys); });
    }
}

void ProgressSlider::OnLevelEndReached() {
    _fillTween.Complete();
    FillTo(1, KeyFillDuration);
}

void ProgressSlider::OnTryEnterFinishLockedDoor() {
    const auto count = static_cast<int>(_keyImages.size());
    // Shakes the icons of missing keys. With three icons and one key, icons 1 and 2 shake; with
    // all three keys the upper limit still leaves icon 2. The outer limit of 0 covers an empty
    // row.
    for (int i = std::max(std::min(_playerData->Keys, count - 1), 0); i < count; ++i) {
        Host::Transform& icon = _keyImages[i]->GetTransform();
        Host::Tweens::CompleteAll(icon);
        Host::Tweens::ShakePosition(this, icon, KeyShake, KeyShakeDuration);
    }
}

void ProgressSliderByDistance::Describe(Host::Fields& fields) {
    LevelProgressBar::Describe(fields);
    fields.Optional("updateInterval", _updateInterval);
    if (_keyImages.size() < KeysInRow) {
        fields.Fail("the bar needs three key images");
    }
}

void ProgressSliderByDistance::Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator) {
    LevelProgressBar::Construct(saveLoadService, gameMediator);
    FollowSpawns(*this, gameMediator);
}

void ProgressSliderByDistance::OnCreate() {
    // The single key sits in the middle of the row, so the first icon takes the second one's
    // place. Describe has made sure that all three exist.
    _keyImages[0]->GetTransform().SetPosition(_keyImages[1]->GetTransform().Position());
    _keyImages[1]->GetObject().SetActive(false);
    _keyImages[2]->GetObject().SetActive(false);
    LevelProgressBar::OnCreate();
}

void ProgressSliderByDistance::OnEnable() {
    // Keeps a second enable from leaving two follow loops running.
    StopAllRoutines();
    StartRoutine(FollowCreature());
}

Host::Routine ProgressSliderByDistance::FollowCreature() {
    for (;;) {
        co_await Host::Wait(_updateInterval);
        // Progress reads both the creature and the door, so ticks before they are known are
        // skipped.
        if (IsMeasured()) {
            FillTo(Progress(), DistanceFillDuration);
        }
    }
}

void ProgressSliderByDistance::OnKeyAdded(int keys) {
    if (HasIconFor(keys)) {
        ShowKeyFound(keys);
    }
}

} // namespace Karvel::Scripts::UI
