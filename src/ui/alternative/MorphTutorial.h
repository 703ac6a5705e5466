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

/// On the first visit to the armory: pays for the disguise card, and darkens everything but its buy button.
class MorphTutorial final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IABTestingService& abTestingService, ISaveLoadService& saveLoadService);

private:
    void OnStart() override;
    void OnDisable() override { End(); }

    Host::Routine ShowHint();
    void OnBuyClicked();
    void End();

    Host::Ref<Host::Button> _buyButton;
    Host::Ref<Host::Object> _tutorialHand;
    Host::Ref<Host::Object> _tutorialMessage;
    Host::Ref<Host::Image> _screenBlocker;
    const Data::ProgressData* _progressData = nullptr;
    Data::PlayerData* _playerData = nullptr;
    Data::TutorialProgressData* _tutorialProgressData = nullptr;
    Host::Tween _fadeTween;
};

} // namespace Karvel::Scripts::NewGame::NewUI
