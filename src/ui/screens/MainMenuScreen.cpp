/*
 * Leads from the main menu into play by two routes that end in the same event. A drag raises it at
 * once, while the play button first opens the armory and waits for its continue event. The level
 * label is filled from the saved progress at creation.
 */
#include "ui/screens/MainMenuScreen.h"

#include <fmt/format.h>

#include "data/PersistentData.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "regional/ads/VeskAdsManager.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/armory/ArmoryScreen.h"
#include "ui/screens/DragToPlayView.h"
#include "ui/screens/IUIManager.h"

namespace Karvel::Scripts::UI {

void MainMenuScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("playButton", _playButton);
    fields.Required("dragToPlayView", _dragToPlayView);
    fields.Required("levelLabel", _levelLabel);
}

void MainMenuScreen::Construct(ISaveLoadService& saveLoadService, IUIManager& uiManager) {
    _saveLoadService = &saveLoadService;
    _uiManager = &uiManager;
}

void MainMenuScreen::SkipLevel(int lel) {
    _saveLoadService->PersistentData().ProgressData.Level = lel;
}

void MainMenuScreen::OnCreate() {
    UIScreen::OnCreate();
    _dragToPlayView->DidDrag.Add(this, &MainMenuScreen::OnPlayButtonClick);
    _playButton->Clicked.Add(this, &MainMenuScreen::OnArmoryRequired);
    // Set only here, so a later SkipLevel changes the record but not the label already on screen.
    _levelLabel->SetText(fmt::format("关卡 {}", _saveLoadService->PersistentData().ProgressData.Level));
}

void MainMenuScreen::OnEnable() {
    Regional::VeskAdsManager::Instance->PushVisible(true);
}

void MainMenuScreen::OnDisable() {
    // OnEnable relies on the manager being there, but this can also run when it is already gone,
    // as during teardown.
    if (Regional::VeskAdsManager::Instance) {
        Regional::VeskAdsManager::Instance->PushVisible(false);
    }
}

void MainMenuScreen::OnArmoryRequired() {
    _armoryScreen = _uiManager->ShowScreen<NewGame::NewUI::ArmoryScreen>();
    if (_armoryScreen) {
        // Subscribed per visit and removed again on continue; a handler left behind would raise
        // the play event twice after the next visit.
        _armoryScreen->OnContinueRequired.Add(this, &MainMenuScreen::OnArmoryContinueRequired);
    } else {
        // With no armory registered, the button starts play directly instead of leading nowhere.
        OnPlayButtonClick();
    }
}

void MainMenuScreen::OnArmoryContinueRequired() {
    _armoryScreen->OnContinueRequired.Remove(this, &MainMenuScreen::OnArmoryContinueRequired);
    OnPlayButtonPressed.Raise();
}

void MainMenuScreen::OnPlayButtonClick() {
    OnPlayButtonPressed.Raise();
}

} // namespace Karvel::Scripts::UI
