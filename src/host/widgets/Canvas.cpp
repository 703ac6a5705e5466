/*
 * Sizes and places a screen canvas from the screen's pixels, and enters enabled canvases of either
 * kind in the run's WidgetSystem. FitToScreen runs on loading, on enabling and when the host calls
 * it, and does nothing while the size is unchanged.
 */
#include "host/widgets/Canvas.h"

#include "host/Host.h"
#include "host/platform/Screen.h"
#include "host/widgets/WidgetSystem.h"

namespace Host {

void Canvas::Describe(Fields& fields) {
    RectTransform::Describe(fields);
    fields.Optional("space", _space);
    fields.Optional("sortOrder", _sortOrder);
    fields.Optional("occluded", _isOccluded);
    // These checks need the space field, so they follow the reading.
    if (IsOnScreen() && _isOccluded) {
        fields.Fail("only a canvas in the world can be occluded");
    }
    const Object* parent = GetObject().Parent();
    if (IsOnScreen() && parent && parent->FindInParents<RectTransform>()) {
        fields.Fail("a screen canvas cannot lie inside another canvas; a SortingOverride changes the order there");
    }
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Vec2(Screen::Size()) / ReferenceSize;
    // The smaller ratio makes the whole reference size fit: 1080 x 2400 pixels give ratios 1 and
    // 1.25, so the scale is 1 and the canvas is 2400 units high.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    if (!IsOnScreen() || _fittedScreenSize == Screen::Size()) {
        return;
    }
    _fittedScreenSize = Screen::Size();
    Refit();
    GetTransform().SetPosition(Vec3(Vec2(_fittedScreenSize) * 0.5f, 0));
    GetTransform().SetLocalScale(ScaleFactor());
}

void Canvas::OnLoaded() {
    EnsurePlaced();
    FitToScreen();
}

void Canvas::OnEnable() {
    // The screen may have changed size while the canvas was disabled.
    FitToScreen();
    PerRun<WidgetSystem>().Add(*this);
}

void Canvas::OnDisable() {
    PerRun<WidgetSystem>().Remove(*this);
}

Rect Canvas::ParentRect() {
    // Dividing by the scale turns pixels into canvas units.
    return IsOnScreen() ? Rect::Around({}, Vec2(Screen::Size()) / ScaleFactor()) : Rect{};
}

void SortingOverride::Describe(Fields& fields) {
    fields.Required("sortOrder", _sortOrder);
}

} // namespace Host
