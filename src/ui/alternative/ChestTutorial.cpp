/*
 * Shows a message and then a hand at the chest button, with the UI blocked until both are up. Each
 * enable starts the sequence afresh, until a click on the button sets ChestTutorialShowed in the
 * saved record; from then on the component switches itself off.
 */
#include "ui/alternative/ChestTutorial.h"

#include "host/widgets/Button.h"
#include "services/input/IUIBlocker.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::NewGame::NewUI {
namespace {

constexpr float MessageDelay = 0.5f;
constexpr float HandDelay = 1;

} // namespace

void ChestTutorial::Describe(Host::Fields& fields) {
    fields.Required("openChestButton", _openChestButton);
    fields.Required("openTutorialHand", _openTutorialHand);
    fields.Required("openTutorialMessage", _openTutorialMessage);
}

void ChestTutorial::Construct(ISaveLoadService& saveLoadService, IUIBlocker& uiBlocker) {
    // Points into the record itself, so the flag set on a click is at once visible to whoever
    // reads the record.
    _tutorialProgressData = &saveLoadService.PersistentData().TutorialProgressData;
    _uiBlocker = &uiBlocker;
}

void ChestTutorial::OnCreate() {
    HideHint();
    if (_tutorialProgressData->ChestTutorialShowed) {
        SetEnabled(false);
    }
    _openChestButton->Clicked.Add(this, &ChestTutorial::OnOpenClicked);
}

void ChestTutorial::OnEnable() {
    // Clears any earlier run, so that two sequences never overlap.
    StopAllRoutines();
    if (_tutorialProgressData->ChestTutorialShowed) {
        SetEnabled(false);
    } else {
        StartRoutine(ShowHint());
    }
}

void ChestTutorial::OnDisable() {
    StopAllRoutines();
}

// The message appears after 0.5 s and the hand 1 s later, so input returns 1.5 s after the start.
Host::Routine ChestTutorial::ShowHint() {
    _uiBlocker->Block();
    co_await Host::Wait(MessageDelay);
    _openTutorialMessage->SetActive(true);
    co_await Host::Wait(HandDelay);
    _openTutorialHand->SetActive(true);
    _uiBlocker->Unblock();
}

void ChestTutorial::HideHint() {
    _openTutorialHand->SetActive(false);
    _openTutorialMessage->SetActive(false);
}

void ChestTutorial::OnOpenClicked() {
    _tutorialProgressData->ChestTutorialShowed = true;
    HideHint();
}

} // namespace Karvel::Scripts::NewGame::NewUI
