/*
 * Adds the required boss life display to the fields that every screen describes.
 */
#include "ui/screens/GameplayScreen.h"

#include "ui/hud/BossLifeUI.h"

namespace Karvel::Scripts::UI {

void GameplayScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("bossLifeUI", _bossLifeUI);
}

} // namespace Karvel::Scripts::UI
