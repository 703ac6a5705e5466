/*
 * Looks each thing up afresh on every call, through the services of the active scene.
 */
#include "playtest/GameView.h"

#include "creature/body/Creature.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UIScreen.h"

namespace Karvel::Playtest {

Scripts::Data::PersistentData& Record() {
    return Service<Scripts::ISaveLoadService>().PersistentData();
}

std::string_view CurrentScreen() {
    // The cast throws std::bad_cast if another class is bound; no screen gives an empty name.
    const auto* screen = dynamic_cast<Scripts::UI::UIManager&>(Service<Scripts::UI::IUIManager>()).CurrentScreen();
    return screen ? screen->TypeName() : std::string_view();
}

Host::Vec3 PlayerPosition() {
    return Service<Player::Creature>().GetTransform().Position();
}

} // namespace Karvel::Playtest
