/*
 * Fits a box around the active feet on each physics step, by moving its own transform to their
 * centre and resizing the collider.
 */
#include "creature/body/VisualTargetSizeUpdater.h"

#include <limits>

#include "creature/body/Creature.h"
#include "creature/legs/Leg.h"
#include "host/physics/Collider.h"

namespace Karvel::Scripts::Game::Player {

void VisualTargetSizeUpdater::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("boxCollider", _boxCollider);
}

void VisualTargetSizeUpdater::OnPhysicsStep() {
    // Starting from inverted extremes lets the first foot replace both bounds.
    Host::Vec3 min(std::numeric_limits<float>::max());
    Host::Vec3 max = -min;
    for (const auto& leg : _creature->Legs()) {
        if (leg->GetObject().ActiveSelf()) {
            const Host::Vec3 foot = leg->EndPoint().Position();
            min = glm::min(min, foot);
            max = glm::max(max, foot);
        }
    }
    // With no active leg the bounds stay inverted, and the box keeps its last place and size. Feet
    // at x -1 and 3 give a centre of 1 and a width of 4.
    if (min.x <= max.x) {
        GetTransform().SetPosition((min + max) / 2.0f);
        _boxCollider->SetSize(max - min);
    }
}

} // namespace Karvel::Scripts::Game::Player
