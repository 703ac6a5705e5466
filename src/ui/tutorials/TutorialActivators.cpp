/*
 * Decides at creation whether an overlay is due, and shows it after a short wait. OnCreate must
 * run before OnStart, since OnStart relies on the decision and the input block made there.
 */
#include "ui/tutorials/TutorialActivators.h"

#include "data/PersistentData.h"
#include "services/input/IUIBlocker.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/tutorials/TutorialOverlays.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float StartDelay = 0.2f;

} // namespace

void TutorialActivator::Describe(Host::Fields& fields) {
    fields.Required(_overlayField, _overlay);
    fields.Optional("levelToDisplayAt", _levelToDisplayAt);
}

void TutorialActivator::Construct(ISaveLoadService& saveLoadService, IUIBlocker& uiBlocker) {
    _saveLoadService = &saveLoadService;
    _uiBlocker = &uiBlocker;
}

void TutorialActivator::OnCreate() {
    const Data::PersistentData& record = _saveLoadService->PersistentData();
    _shouldDisplayTutorial =
        !(record.TutorialProgressData.*_wasShown) && record.ProgressData.Level == _levelToDisplayAt;
    if (_shouldDisplayTutorial) {
        _uiBlocker->Block();
    }
}

void TutorialActivator::OnStart() {
    if (_shouldDisplayTutorial) {
        StartRoutine(ShowSoon());
    }
}

Host::Routine TutorialActivator::ShowSoon() {
    co_await Host::Wait(StartDelay);
    // Lifts the activator's own block, taken in OnCreate; Show then takes another for the length
    // of the fade-in.
    _uiBlocker->Unblock();
    _overlay->Show();
    // Set only after Show, so a wait that is cut short does not use the tutorial up.
    _saveLoadService->PersistentData().TutorialProgressData.*_wasShown = true;
}

} // namespace Karvel::Scripts::UI
