/*
 * Shows tutorial steps one at a time and keeps the shared guide mask in line with them. The base
 * class switches the step rectangles; GuidManager opens the mask around its own steps, and
 * GuidAkManager displays its steps and has GuidManager put up the background mask. The mask
 * belongs to GuideManager, so Hide on either of them takes it down.
 */
#include "regional/toolbox/Highlighters.h"

#include "host/widgets/RectTransform.h"
#include "regional/toolbox/GuideManager.h"

namespace Karvel::Scripts::Regional {
namespace {

using Guider::GuideManager;

constexpr int NoStep = -1;
constexpr int SlowStep = 4;
constexpr float SlowStepDelay = 3;
constexpr float StepDelay = 0.05f;

} // namespace

void Highlighter::Describe(Host::Fields& fields) {
    fields.Required("guid", _guid);
}

void Highlighter::Hide() {
    _isShow = false;
    // No step has the index -1, so this switches all of them off.
    ActivateOnly(NoStep);
    GuideManager::inst().HideGuide();
}

void Highlighter::Select(int index) {
    _isShow = true;
    ActivateOnly(index);
}

Host::Ref<Host::RectTransform> Highlighter::Step(int index) const {
    return index >= 0 && index < std::ssize(_guid) ? _guid[static_cast<std::size_t>(index)] : nullptr;
}

void Highlighter::ActivateOnly(int index) {
    for (int i = 0; const auto& step : _guid) {
        step->GetObject().SetActive(i++ == index);
    }
}

void GuidManager::Describe(Host::Fields& fields) {
    Highlighter::Describe(fields);
    fields.Optional("Finger", _finger);
}

void GuidManager::Display(int index) {
    Select(index);
    _currentIndex = index;
    // A mask that is already up keeps its openings, so call Hide before moving the mask to another
    // step.
    if (Step(index) && !GuideManager::inst().isShowing()) {
        GuideManager::inst().SetGuide({Step(index)}).ShowGuide(false);
    }
}

Host::Routine GuidManager::DelayShow(int index) {
    // Step 4 waits 3 seconds, the others 0.05.
    co_await Host::Wait(index == SlowStep ? SlowStepDelay : StepDelay);
    Display(index);
    if (_finger) {
        _finger->SetActive(true);
    }
}

void GuidManager::GuidBg() {
    if (GuideManager::inst().isShowing()) {
        return;
    }
    _isShow = true;
    GuideManager::inst().SetGuide({Step(1), Step(2)}).ShowGuide(false);
    if (_finger) {
        // The finger points at a single step, and this mask leaves two open.
        _finger->SetActive(false);
    }
}

void GuidAkManager::Display(int index) {
    Select(index);
    currentIndex() = index;
    // Needs a GuidManager that has been created, as the reference is set in its OnCreate.
    GuidManager::instance->GuidBg();
}

} // namespace Karvel::Scripts::Regional
