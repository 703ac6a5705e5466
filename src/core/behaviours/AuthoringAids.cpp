/*
 * Holds three independent components configured through described fields: one scales rigid body
 * masses below a parent, one swaps shared materials by paired lists, and one saves screenshots on
 * a key press. The first two act only when their public method is called, while the third polls
 * input in its update.
 */
#include "core/behaviours/AuthoringAids.h"

#include <fmt/format.h>

#include "host/physics/RigidBody.h"
#include "host/platform/Input.h"
#include "host/render/Graphics.h"
#include "host/render/MeshRenderer.h"

namespace GameCore::Scripts::Utilities {

void ChildrenMassMultiplier::Describe(Host::Fields& fields) {
    fields.Required("parent", _parent);
    fields.Optional("multiplier", _multiplier);
}

void ChildrenMassMultiplier::MultiplyMass() {
    _parent->ForEachInChildren<Host::RigidBody>([this](Host::RigidBody& body) {
        if (body.GetObject().ActiveInHierarchy()) {
            // Scales the mass the body has now, so repeated calls compound: with a multiplier of
            // 2, a mass of 3 becomes 6 and then 12.
            body.SetMass(body.Mass() * _multiplier);
        }
    });
}

void MaterialChanger::Describe(Host::Fields& fields) {
    fields.Required("fromMaterials", _fromMaterials);
    fields.Required("toMaterials", _toMaterials);
    // ChangeMaterial uses one index for both lists and bounds it by the first, so a shorter second
    // list would be read past its end.
    if (_fromMaterials.size() != _toMaterials.size()) {
        fields.Fail("fromMaterials and toMaterials must be as long as each other");
    }
}

void MaterialChanger::ChangeMaterial() {
    GetObject().ForEachInChildren<Host::MeshRenderer>([this](Host::MeshRenderer& renderer) {
        for (std::size_t i = 0; i < _fromMaterials.size(); ++i) {
            if (renderer.SharedMaterial() == _fromMaterials[i]) {
                renderer.SetSharedMaterial(_toMaterials[i]);
            }
        }
    });
}

void ScreenshotManager::Describe(Host::Fields& fields) {
    fields.Optional("count", _count);
}

void ScreenshotManager::OnUpdate() {
    if (Host::Input::WentDown(Host::Key::P)) {
        // The number is used before it is raised: a count of 0 writes screenshot_0.png and leaves
        // 1 for the next press.
        Host::Graphics::CaptureScreenshot(fmt::format("screenshot_{}.png", _count++));
    }
}

} // namespace GameCore::Scripts::Utilities
