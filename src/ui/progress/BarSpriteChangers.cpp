/*
 * Swaps a bar's picture according to the player's level, through two independent components. Both
 * keep a pointer to the progress data from Construct and compare the level once, in OnCreate, so a
 * later level change does not alter the picture.
 */
#include "ui/progress/BarSpriteChangers.h"

#include "data/PersistentData.h"
#include "host/widgets/Image.h"
#include "host/widgets/Sprite.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI {

void ChangeBarSpriteBetweenLevels::Describe(Host::Fields& fields) {
    fields.Required("minLevelToChange", _minLevelToChange);
    fields.Required("maxLevelToChange", _maxLevelToChange);
    fields.Required("spriteToChange", _spriteToChange);
    fields.Required("image", _image);
}

void ChangeBarSpriteBetweenLevels::Construct(ISaveLoadService& saveLoadService) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

void ChangeBarSpriteBetweenLevels::OnCreate() {
    // With limits 6 and 10, levels 5 and 11 keep the authored sprite. A minimum above the maximum
    // matches no level.
    if (_minLevelToChange <= _progressData->Level && _progressData->Level <= _maxLevelToChange) {
        _image->SetSprite(_spriteToChange);
    }
}

void ChangeGoldBarSpriteToSimple::Describe(Host::Fields& fields) {
    fields.Required("simpleBarSprite", _simpleBarSprite);
    fields.Required("barImage", _barImage);
}

void ChangeGoldBarSpriteToSimple::Construct(ISaveLoadService& saveLoadService) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

void ChangeGoldBarSpriteToSimple::OnCreate() {
    // Level 5 still gets the simple sprite; level 6 keeps the authored one.
    if (_progressData->Level <= LastIntroductionLevel) {
        _barImage->SetSprite(_simpleBarSprite);
    }
}

} // namespace Karvel::Scripts::UI
