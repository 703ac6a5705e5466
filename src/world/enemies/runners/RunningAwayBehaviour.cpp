#include "world/enemies/runners/RunningAwayBehaviour.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshAgent.h"

namespace Karvel::Scripts::Game::World {

namespace {

/// The next point is picked this near to the last one.
constexpr float ArrivalDistance = 1;
/// How much smaller than the look-ahead distance the search radius is, so that every point lies ahead.
constexpr float SearchMargin = 2;

} // namespace

void RunningAwayBehaviour::Describe(Host::Fields& fields) {
    fields.Required("navMeshAgent", _navMeshAgent);
    fields.Optional("lookAheadDistance", _lookAheadDistance);
}

void RunningAwayBehaviour::SetCreature(Player::Creature& creature) {
    _creature = &creature;
}

void RunningAwayBehaviour::OnEnable() {
    _navMeshAgent->SetDestination(GetTransform().Position());
}

void RunningAwayBehaviour::OnUpdate() {
    const Host::Vec3 position = _navMeshAgent->GetTransform().Position();
    if (!_creature || Host::Distance(position, _navMeshAgent->Destination()) > ArrivalDistance) {
        return;
    }
    const Host::Vec3 away = Host::Normalized(position - _creature->GetTransform().Position());
    Host::Vec3 refuge = CustomExtensions::RandomNavPointInRadius(
        position + away * _lookAheadDistance, _lookAheadDistance - SearchMargin, Host::Navigation::AllAreas);
    if (Host::Distance(refuge, position) < Host::TinyLength) {
        // Cornered: any way will do.
        refuge = CustomExtensions::RandomNavPointInRadius(refuge, _lookAheadDistance, Host::Navigation::AllAreas);
    }
    _navMeshAgent->SetDestination(refuge);
}

} // namespace Karvel::Scripts::Game::World
