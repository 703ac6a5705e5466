/*
 * Stretches the children of its object by random factors, and can set them back to plain size.
 */
#include "world/levels/ChildrenScaleRandomizer.h"

namespace Karvel::Scripts::Game::World {

void ChildrenScaleRandomizer::Describe(Host::Fields& fields) {
    fields.Optional("minMaxX", _minMaxX);
    fields.Optional("minMaxY", _minMaxY);
    fields.Optional("minMaxZ", _minMaxZ);
}

void ChildrenScaleRandomizer::Randomize() {
    using Host::Random::Range;
    for (Host::Object* child : GetObject().Children()) {
        // The three axes are drawn separately for each child, so the proportions change too.
        child->GetTransform().SetLocalScale(Host::Vec3{Range(_minMaxX), Range(_minMaxY), Range(_minMaxZ)});
    }
}

void ChildrenScaleRandomizer::ResetScale() {
    // One is written, not the scale the child had before Randomize.
    for (Host::Object* child : GetObject().Children()) {
        child->GetTransform().SetLocalScale(Host::One);
    }
}

} // namespace Karvel::Scripts::Game::World
