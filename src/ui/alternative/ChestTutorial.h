#pragma once

#include "data/PersistentData.h"
#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::NewGame::NewUI {

/// Points at the way into the chest room, until the player has once taken it.
class ChestTutorial final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IUIBlocker& uiBlocker);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Host::Routine ShowHint();
    void HideHint();
    void OnOpenClicked();

    Host::Ref<Host::Button> _openChestButton;
    Host::Ref<Host::Object> _openTutorialHand;
    Host::Ref<Host::Object> _openTutorialMessage;
    IUIBlocker* _uiBlocker = nullptr;
    Data::TutorialProgressData* _tutorialProgressData = nullptr;
};

} // namespace Karvel::Scripts::NewGame::NewUI
