/*
 * Eases the body's local height on physics steps towards the mean height of the leg tips, or
 * towards its height at creation while inactive.
 */
#include "creature/body/BodyHeightAdjuster.h"

#include "host/render/LineRenderer.h"

namespace Karvel::Scripts::Game::Player {

void BodyHeightAdjuster::Describe(Host::Fields& fields) {
    fields.Required("yOffsetFromLegsMedian", _yOffsetFromLegsMedian);
    fields.Optional("lerpSpeed", _lerpSpeed);
    fields.Required("legsLineRenderers", _legsLineRenderers);
}

void BodyHeightAdjuster::OnPhysicsStep() {
    const Host::Vec3 position = GetTransform().LocalPosition();
    const Host::Vec3 target = Host::WithY(position, _isActive ? HeightAboveLegs() : _initialYPosition);
    GetTransform().SetLocalPosition(Host::Lerp(position, target, _lerpSpeed * Host::Time::DeltaTime()));
}

float BodyHeightAdjuster::HeightAboveLegs() const {
    float sum = 0;
    float count = 0;
    for (const auto& line : _legsLineRenderers) {
        // A line without points has no last point to read.
        if (line->PointCount() > 0) {
            sum += line->Points().back().y;
            ++count;
        }
    }
    // Tips at 0.2 and 0.6 give 0.4 plus the offset; a mean of 1.8 counts as 1. With no tips the
    // current height is returned, which keeps the body still and avoids dividing by zero.
    return count > 0 ? Host::Clamp01(sum / count) + _yOffsetFromLegsMedian : GetTransform().LocalPosition().y;
}

} // namespace Karvel::Scripts::Game::Player
