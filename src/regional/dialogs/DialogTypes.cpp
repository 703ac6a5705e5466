/*
 * Adds component classes to the host's registry by type, in one call that takes the registry from
 * outside and keeps nothing.
 */
#include "regional/dialogs/DialogTypes.h"

#include "regional/dialogs/QuitScreen.h"
#include "regional/dialogs/SettingsButton.h"
#include "regional/dialogs/SettingsPanel.h"
#include "regional/dialogs/TouchLong.h"
#include "regional/toolbox/Highlighters.h"
#include "regional/toolbox/Panels.h"
#include "regional/toolbox/PauseManager.h"
#include "regional/toolbox/PlayerSkinShop.h"
#include "regional/toolbox/Toasts.h"
#include "regional/trial/TryAttackCtrl.h"
#include "regional/trial/TryAttackScreen.h"

namespace Karvel::Scripts::Regional {

// The classes are template arguments, so their headers must be included here, while the header of
// this function gets by with a forward declaration of the registry.
void RegisterDialogTypes(Host::Registry& registry) {
    registry.Add<TryAttackCtrl>();
    registry.Add<TryAttackScreen>();

    registry.Add<QuitScreen>();
    registry.Add<SettingsButton>();
    registry.Add<SettingsPanel>();
    registry.Add<TouchLong>();

    // Only components belong here: ForbiddenWords and GuideManager are plain classes reached
    // through Host::PerRun, and of the highlighters just the two final classes are listed.
    registry.Add<BasePanel>();
    registry.Add<DelayDisplayButton>();
    registry.Add<DiaPanel>();
    registry.Add<GMPanel>();
    registry.Add<GuidAkManager>();
    registry.Add<GuidManager>();
    registry.Add<LoadMainScene>();
    registry.Add<PauseManager>();
    registry.Add<PlayerSkinShop>();
    registry.Add<RotateByY>();
    registry.Add<TipsPanel>();
}

} // namespace Karvel::Scripts::Regional
