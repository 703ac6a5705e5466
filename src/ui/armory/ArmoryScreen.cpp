/*
 * Sets up the camera and health display when the screen is enabled, and puts both back when the
 * player continues. The button and AutoContinue share one path, so both leave the same state.
 */
#include "ui/armory/ArmoryScreen.h"

#include "creature/camera/FollowingCamera.h"
#include "host/widgets/Button.h"
#include "ui/health/HealthSliderDisplayer.h"

namespace Karvel::Scripts::NewGame::NewUI {

void ArmoryScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("continueButton", _continueButton);
}

void ArmoryScreen::Construct(Game::Player::FollowingCamera& followingCamera,
                             UI::HealthSliderSystem::HealthSliderDisplayer& healthSliderDisplayer) {
    _followingCamera = &followingCamera;
    _healthSliderDisplayer = &healthSliderDisplayer;
}

void ArmoryScreen::OnContinueClicked() {
    _followingCamera->ResetCameraForGameplay();
    _healthSliderDisplayer->Hide();
    // Raised last, so that listeners find the camera back in its gameplay state and the health
    // slider hidden.
    OnContinueRequired.Raise();
}

void ArmoryScreen::OnCreate() {
    UIScreen::OnCreate();
    _continueButton->Clicked.Add(this, &ArmoryScreen::OnContinueClicked);
}

void ArmoryScreen::OnEnable() {
    _followingCamera->SetCameraForArmory();
    _healthSliderDisplayer->Show(false);
}

} // namespace Karvel::Scripts::NewGame::NewUI
