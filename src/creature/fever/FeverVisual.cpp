/*
 * Turns the creature's fever start and end events into ShowFever calls, so Construct must run
 * before OnCreate.
 */
#include "creature/fever/FeverVisual.h"

#include "creature/body/Creature.h"
#include "creature/fever/FeverMode.h"

namespace Karvel::Scripts::Game::Player {

void FeverVisual::OnCreate() {
    _creature->GetFeverMode().FeverStart.Add(this, [this] { ShowFever(true); });
    _creature->GetFeverMode().FeverEnd.Add(this, [this] { ShowFever(false); });
}

} // namespace Karvel::Scripts::Game::Player
