#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"
#include "ui/progress/WayToFinish.h"

namespace Host {
class Image;
class Slider;
class Sprite;
class Text;
} // namespace Host

namespace Karvel::Scripts::Data {
struct PlayerData;
}

namespace Karvel::Scripts::UI {

/// What the two in-level progress bars share: the level numbers at their ends and the icons of the level's keys.
class LevelProgressBar : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator);

protected:
    void OnCreate() override;
    bool HasIconFor(int keys) const;
    void ShowKeyFound(int keys);
    Host::Tween FillTo(float value, float duration);

    std::vector<Host::Ref<Host::Image>> _keyImages;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameMediator* _gameMediator = nullptr;
    Data::PlayerData* _playerData = nullptr;
    Host::Tween _fillTween;

private:
    virtual void OnKeyAdded(int keys) = 0;

    Host::Ref<Host::Slider> _slider;
    Host::Ref<Host::Text> _currentLevelText;
    Host::Ref<Host::Text> _nextLevelText;
    const Host::Sprite* _keyFoundSprite = nullptr;
};

/// Fills by the keys found, and rattles the missing ones at a locked door.
class ProgressSlider final : public LevelProgressBar {
private:
    void OnCreate() override;
    void OnKeyAdded(int keys) override;
    void OnLevelEndReached();
    void OnTryEnterFinishLockedDoor();
};

/// Fills as the creature nears the finish door, and shows a single key in its middle.
class ProgressSliderByDistance final : public LevelProgressBar, WayToFinish {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameMediator& gameMediator);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnKeyAdded(int keys) override;
    Host::Routine FollowCreature();

    float _updateInterval = 0.2f;
};

} // namespace Karvel::Scripts::UI
