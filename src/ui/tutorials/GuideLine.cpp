/*
 * Draws a guide line by sampling a path at even steps, and switches an object off once the
 * creature touches its trigger.
 */
#include "ui/tutorials/GuideLine.h"

#include "creature/body/Creature.h"
#include "host/animation/BezierPath.h"
#include "host/physics/Collider.h"
#include "host/render/LineRenderer.h"

namespace Karvel::Scripts::UI {

void LineFromPath::Describe(Host::Fields& fields) {
    fields.Required("lineRenderer", _lineRenderer);
    fields.Required("path", _path);
    fields.Optional("resolution", _resolution);
    // OnStart divides by this value, so 0 cannot be let through.
    if (_resolution <= 0) {
        fields.Fail("the resolution must be above 0");
    }
}

void LineFromPath::OnStart() {
    // A resolution of 0.1 gives 10 points, the first at 0 and each next one 0.1 further along.
    const int count = Host::RoundToInt(1 / _resolution);
    _lineRenderer->SetPointCount(count);
    for (int i = 0; i < count; ++i) {
        _lineRenderer->SetPoint(i, _path->PointAt(static_cast<float>(i) * _resolution));
    }
}

void DottedLineHider::OnTriggerEnter(Host::Collider& other) {
    // Colliders for which no Creature is found leave the object in place.
    if (other.GetObject().Find<Game::Player::Creature>()) {
        GetObject().SetActive(false);
    }
}

} // namespace Karvel::Scripts::UI
