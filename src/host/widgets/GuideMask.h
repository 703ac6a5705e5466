#pragma once

#include <vector>

#include "host/widgets/RectTransform.h"
#include "host/widgets/Widget.h"

namespace Host {

/// A shade over the whole screen that leaves some widgets open to the eye and the finger.
class GuideMask final : public Widget {
public:
    /// Makes a new object, "GuideMask", with a canvas of its own.
    static GuideMask& Create(int sortOrder, const Color& color);

    /// With `autoRefresh` the openings follow their widgets; otherwise they stay where these are now.
    void Show(std::vector<Ref<RectTransform>> targets, bool autoRefresh);
    /// Destroys the mask's object.
    void Hide();

    void Paint(Painter& painter) override;
    bool TakesTouchAt(const Vec2& point) const override;

private:
    void OnLateUpdate() override;

    void Measure();
    void PaintAround(Painter& painter, const Rect& area, std::size_t firstOpening) const;

    Color _color;
    std::vector<Ref<RectTransform>> _targets;
    std::vector<Rect> _openings;
    bool _autoRefresh = false;
};

} // namespace Host
