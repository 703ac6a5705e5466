#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Image;
class Sprite;
} // namespace Host

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::UI {

/// Up to this level the game counts as being in its first location, whatever the level looks like.
inline constexpr int LastIntroductionLevel = 5;

/// Gives a bar another picture on a range of levels, both ends included.
class ChangeBarSpriteBetweenLevels final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

private:
    void OnCreate() override;

    int _minLevelToChange = 0;
    int _maxLevelToChange = 0;
    const Host::Sprite* _spriteToChange = nullptr;
    Host::Ref<Host::Image> _image;
    const Data::ProgressData* _progressData = nullptr;
};

/// Keeps the bonus level's bar plain during the introduction.
class ChangeGoldBarSpriteToSimple final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

private:
    void OnCreate() override;

    const Host::Sprite* _simpleBarSprite = nullptr;
    Host::Ref<Host::Image> _barImage;
    const Data::ProgressData* _progressData = nullptr;
};

} // namespace Karvel::Scripts::UI
