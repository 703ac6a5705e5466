#include "app/KarvelCustomDebugger.h"

#include "host/engine/Engine.h"
#include "host/storage/SaveFile.h"

namespace GameCore {

namespace {

/// Nothing saves again: the debug screen holds the game in the background, and this quit sends no notification.
void DeleteGameData() {
    Host::SaveFile().Delete();
    Host::App().Quit();
}

} // namespace

void KarvelCustomDebugger::SetupScreen(Host::IDebugScreen& screen) {
    screen.CreateHeader("Data");
    screen.CreateButton("Delete Game Data", {&Host::App(), DeleteGameData});
}

} // namespace GameCore
