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

    /// Leaves the targets and the appended targets open, and shows the contents, such as a hint, until it hides. With
    /// `autoRefresh` the openings follow their widgets; otherwise they stay where these are now.
    void Show(std::vector<Ref<RectTransform>> targets, std::vector<Ref<Object>> contents,
              const std::vector<Ref<RectTransform>>& appendTargets, bool autoRefresh);
    /// Hides the contents and destroys the mask's object.
    void Hide();

    void Paint(Painter& painter) override;
    bool TakesTouchAt(const Vec2& point) const override;

private:
    void OnLateUpdate() override;

    void Measure();
    void PaintAround(Painter& painter, const Rect& area, std::size_t firstOpening) const;

    Color _color;
    std::vector<Ref<RectTransform>> _targets;
    std::vector<Ref<Object>> _contents;
    std::vector<Rect> _openings;
    bool _autoRefresh = false;
};

} // namespace Host
