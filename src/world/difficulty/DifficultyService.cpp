/*
 * Adapts the game to the saved level by looking up rows in a loaded asset. Vision requests scale
 * the caller's own value by a random factor and store nothing, so two equal calls can differ. Wins
 * and losses multiply the saved damage multiplier instead, so their effects build up. Initialize
 * has to run first; until then vision values come back unchanged and damage is left alone.
 */
#include "world/difficulty/DifficultyService.h"

#include "services/runtime/IAssetsProvider.h"
#include "services/saving/ISaveLoadService.h"
#include "world/difficulty/DifficultySetting.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr std::string_view DIFFICULTY_SETTINGS_PATH = "DifficultySettings/";
constexpr std::string_view DefaultSetting = "difficultyDefault";

// Together with the rest interval this means that damage adapts at levels 6 to 9, 11 to 14 and so
// on.
constexpr int FirstAdaptiveLevel = 6;
/// Levels at multiples of this leave the difficulty alone.
constexpr int RestInterval = 5;
constexpr float LowestDamageMultiplier = 0.1f;

/// The value of the first row that lasts beyond the level.
template <class Row>
float ValueUntil(const std::vector<Row>& rows, int level, float Row::*value, float fallback) {
    // The comparison is strict: with rows for 10 and 20, level 10 already takes the row for 20,
    // and level 20 the fallback. The first match wins, so rows have to stand in rising order. The
    // cast is there because one table keeps its levels as float and the other as int.
    const auto row =
        std::ranges::find_if(rows, [level](const Row& r) { return r.Level > static_cast<decltype(r.Level)>(level); });
    return row != rows.end() ? *row.*value : fallback;
}

} // namespace

DifficultyService::DifficultyService(ISaveLoadService& saveLoadService, IAssetsProvider& assetsProvider)
    : _progressData(saveLoadService.PersistentData().ProgressData), _assetsProvider(assetsProvider) {}

void DifficultyService::Initialize() {
    _difficultySetting =
        _assetsProvider.Load<DifficultySetting>(std::string(DIFFICULTY_SETTINGS_PATH).append(DefaultSetting));
}

float DifficultyService::CalculateVisionAngle(float currentVisionAngle) {
    const VisionSizeAfterLevel* row = VisionRow();
    if (!row) {
        return currentVisionAngle;
    }
    const float angle = Host::Random::Range(row->MinMaxAngleMultiplier) * currentVisionAngle;
    // The clamp comes after the scaling: an angle of 60 with a factor of 1.5 and bounds of 40 and
    // 80 gives 80, not 90. The range below has no such bounds.
    return Host::Clamp(angle, row->MinMaxAngleClamp.x, row->MinMaxAngleClamp.y);
}

float DifficultyService::CalculateVisionRange(float currentVisionRange) {
    const VisionSizeAfterLevel* row = VisionRow();
    return row ? Host::Random::Range(row->MinMaxRangeMultiplier) * currentVisionRange : currentVisionRange;
}

void DifficultyService::IncreaseDifficulty() {
    if (const DifficultySetting* setting = Setting()) {
        ScaleDamage(*setting, ValueUntil(setting->DamageIncreasesUntilLevel(), _progressData.Level,
                                         &DamageIncreaseUntilLevel::DamageIncrease, setting->DefaultDamageIncrease()));
    }
}

void DifficultyService::DecreaseDifficulty() {
    if (const DifficultySetting* setting = Setting()) {
        ScaleDamage(*setting, setting->DecreaseDamageMultiplier());
    }
}

const DifficultySetting* DifficultyService::Setting() const {
    if (!_difficultySetting) {
        Host::Log::Error("DifficultyService is used before Initialize");
    }
    return _difficultySetting;
}

const VisionSizeAfterLevel* DifficultyService::VisionRow() const {
    const DifficultySetting* setting = Setting();
    if (!setting) {
        return nullptr;
    }
    const auto& rows = setting->VisionSizesAfterLevel();
    // The first row below the saved level wins, so higher levels have to stand first: at level 25,
    // rows for 20 and then 10 give the row for 20, while the reverse order would give the one for
    // 10.
    const auto row = std::ranges::find_if(rows, [this](const auto& r) { return r.Level < _progressData.Level; });
    return row != rows.end() ? &*row : nullptr;
}

void DifficultyService::ScaleDamage(const DifficultySetting& setting, float factor) {
    const int level = _progressData.Level;
    if (!setting.ShouldModifyDamageMultiplier() || level < FirstAdaptiveLevel || level % RestInterval == 0) {
        return;
    }
    const float ceiling = ValueUntil(setting.DamageClampsUntilLevel(), level, &DamageClampUntilLevel::MaxValue,
                                     setting.DefaultDamageClamp());
    // With the asset's default values, 1.8 after a win becomes 2.34 and is held at 2. Repeated
    // losses halve 1 to 0.5, 0.25 and 0.125, then stop at 0.1 so that damage never fades to
    // nothing.
    _progressData.DamageMultiplier =
        Host::Clamp(_progressData.DamageMultiplier * factor, LowestDamageMultiplier, ceiling);
}

} // namespace Karvel::Scripts::Game::World
