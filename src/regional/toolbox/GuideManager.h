#pragma once

#include <initializer_list>
#include <vector>

#include "host/Host.h"

namespace Host {
class GuideMask;
class RectTransform;
} // namespace Host

namespace Guider {

/// Shades the whole screen but for some widgets: `GuideManager::inst().SetGuide({button}).ShowGuide(false)`.
class GuideManager {
public:
    static constexpr int sortOrder = 10000;
    static constexpr Host::Color maskColor{0, 0, 0, 0.5f};

    static GuideManager& inst() { return Host::PerRun<GuideManager>(); }

    bool isShowing() const { return static_cast<bool>(_guide); }

    /// Further widgets that are left open, and what is shown with the mask; both are emptied when it hides.
    std::vector<Host::Ref<Host::RectTransform>>& appendTargets() { return _appendTargets; }
    std::vector<Host::Ref<Host::Object>>& guideContents() { return _guideContents; }

    /// Adds to the widgets that are left open.
    GuideManager& SetGuide(std::initializer_list<Host::Ref<Host::RectTransform>> targets);
    /// With `autoRefresh` the openings follow their widgets.
    GuideManager& ShowGuide(bool autoRefresh);
    void HideGuide();

private:
    std::vector<Host::Ref<Host::RectTransform>> _targets;
    std::vector<Host::Ref<Host::RectTransform>> _appendTargets;
    std::vector<Host::Ref<Host::Object>> _guideContents;
    Host::Ref<Host::GuideMask> _guide;
};

} // namespace Guider
