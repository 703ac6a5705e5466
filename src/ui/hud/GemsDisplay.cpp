/*
 * Points the shared balance label at the player's gems and their event; the base does the rest.
 */
#include "ui/hud/GemsDisplay.h"

#include "data/PersistentData.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::NewGame::NewUI {

void GemsDisplay::Construct(ISaveLoadService& saveLoadService) {
    Data::PlayerData& player = saveLoadService.PersistentData().PlayerData;
    Follow(player.Gems, player.OnGemsAdded);
}

} // namespace Karvel::Scripts::NewGame::NewUI
