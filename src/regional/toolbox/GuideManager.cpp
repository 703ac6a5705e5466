/*
 * Gathers widgets and contents, then hands them to a single guide mask; fill the lists before
 * ShowGuide, since HideGuide empties them.
 */
#include "regional/toolbox/GuideManager.h"

#include "host/widgets/GuideMask.h"

namespace Guider {

GuideManager& GuideManager::SetGuide(std::initializer_list<Host::Ref<Host::RectTransform>> targets) {
    // Repeated calls add up until HideGuide clears the list.
    _targets.insert(_targets.end(), targets);
    return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
    if (!_guide) {
        _guide = &Host::GuideMask::Create(sortOrder, maskColor);
    }
    _guide->Show(_targets, _guideContents, _appendTargets, autoRefresh);
    return *this;
}

void GuideManager::HideGuide() {
    if (_guide) {
        _guide->Hide();
    }
    // isShowing reads this reference, and the next ShowGuide creates a new mask once it is null.
    _guide = nullptr;
    _targets.clear();
    _appendTargets.clear();
    _guideContents.clear();
}

} // namespace Guider
