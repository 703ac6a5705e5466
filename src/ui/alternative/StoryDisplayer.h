/*
 * Holds the settings and the running state of a story picture: which level and story it belongs
 * to, the saved row that remembers it, and the fade in progress.
 */
#pragma once

#include "data/PersistentData.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
class Image;
} // namespace Host

namespace Karvel::Scripts::NewGame::NewUI {

/// Lays a full-screen picture over the menu of one level, until the player has once gone on from it.
class StoryDisplayer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IABTestingService& abTestingService, IUIBlocker& uiBlocker);

private:
    // Has to run before the first OnEnable, which uses the delay up.
    void OnCreate() override { _currentDelayToShow = _firstShowDelay; }
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void OnShown();
    void OnContinueClicked();
    void ReleaseInput();

    int _levelToShowAt = 1;
    int _storyId = 0;
    Host::Ref<Host::Image> _storyImage;
    Host::Ref<Host::Button> _continueButton;
    float _firstShowDelay = 0;

    const Data::ProgressData* _progressData = nullptr;
    Data::StoryProgressData* _storyProgressData = nullptr;
    // Null until the first OnEnable, which looks it up anew each time.
    Data::StoryData* _storyData = nullptr;
    IUIBlocker* _uiBlocker = nullptr;
    Host::Tween _fadeTween;
    // True from Block until the matching Unblock.
    bool _needToUnblockUI = false;
    float _currentDelayToShow = 0;
    // Whether Show hid the native banner, and so whether continuing restores it.
    bool _needShowAds = false;
};

} // namespace Karvel::Scripts::NewGame::NewUI
