#pragma once

#include "services/ServicesFwd.h"
#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
class Text;
} // namespace Host

namespace Karvel::Scripts::NewGame::NewUI {
class ArmoryScreen;
}

namespace Karvel::Scripts::UI {

class DragToPlayView;
class IUIManager;

/// What the player sees before a level starts: its number, the shops, and the two ways to start it.
class MainMenuScreen final : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IUIManager& uiManager);

    /// Sets the record's level, which the next load of the scene builds.
    void SkipLevel(int lel);

    Host::Event<> OnPlayButtonPressed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnArmoryRequired();
    void OnArmoryContinueRequired();
    void OnPlayButtonClick();

    Host::Ref<Host::Button> _playButton;
    Host::Ref<DragToPlayView> _dragToPlayView;
    Host::Ref<Host::Text> _levelLabel;
    ISaveLoadService* _saveLoadService = nullptr;
    IUIManager* _uiManager = nullptr;
    Host::Ref<NewGame::NewUI::ArmoryScreen> _armoryScreen;
};

} // namespace Karvel::Scripts::UI
