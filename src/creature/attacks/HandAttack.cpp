/*
 * Moves the hand out to an enemy and back again for attacks that grip. ReachFor places the tip and
 * shows the leg, which ends in the subclass's OnReached. The subclass later calls
 * WithdrawHandAndComplete, and the attack counts as complete only when the leg is hidden.
 */
#include "creature/attacks/HandAttack.h"

#include "creature/body/Creature.h"
#include "creature/legs/Hand.h"
#include "creature/legs/LegRenderer.h"
#include "host/platform/Haptics.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

void HandAttack::ReachFor(Victim victim) {
    Hand& hand = GetCreature().GetHand();
    // Read once: the tip does not track an enemy that moves during the reach.
    hand.EndPoint().SetPosition(victim->GetTransform().Position() + Host::Up);
    hand.GetLegRenderer().ShowLeg({&GetCreature(), [this, victim] { OnReached(victim); }});
}

void HandAttack::WithdrawHandAndComplete() {
    const auto finish = [this] {
        Complete();
        GetCreature().Haptic(Host::HapticPreset::MediumImpact);
    };
    GetCreature().GetHand().GetLegRenderer().HideLeg({&GetCreature(), finish});
}

} // namespace Karvel::Scripts::Game::Player
