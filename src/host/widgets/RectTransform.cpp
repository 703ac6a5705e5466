/*
 * Derives a rectangle's size and pivot position from its parent's rectangle. The setters store a
 * setting and call Refit, which recomputes this rectangle and then those below it. The first Refit
 * uses the authored position; later ones keep the current anchored position.
 */
#include "host/widgets/RectTransform.h"

#include "host/content/Fields.h"

namespace Host {

void RectTransform::Describe(Fields& fields) {
    if (GetObject().Find<RectTransform>() != this) {
        fields.Fail("an object has one rectangle, and a Canvas is one");
    }
    // A size replaces the default stretch over the parent. The anchor is read afterwards, so an
    // authored one wins.
    if (fields.Optional("size", _sizeDelta)) {
        _anchors = {};
    }
    fields.Optional("anchor", _anchors);
    if (Anchors pivot; fields.Optional("pivot", pivot)) {
        _pivot = pivot.min;
    }
    if (!fields.Optional("position", _authoredPosition)) {
        _authoredPosition = GetTransform().LocalPosition();
    }
    // Read last, because it adjusts the size and position using the pivot. In a span of 100 with
    // margins of 10 left and 30 right and a pivot of 0.5, the size shrinks by 40 and the pivot
    // moves by -10, which gives 10 to 70.
    if (Vec4 margin; fields.Optional("margin", margin)) {
        const Vec2 lower(margin.x, margin.w);
        const Vec2 upper(margin.z, margin.y);
        _sizeDelta -= lower + upper;
        _authoredPosition += lower * (1.0f - _pivot) - upper * _pivot;
    }
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    EnsurePlaced();
    GetTransform().SetLocalPosition(Vec3(_anchorPoint + position, GetTransform().LocalPosition().z));
}

void RectTransform::SetSizeDelta(const Vec2& sizeDelta) {
    _sizeDelta = sizeDelta;
    Refit();
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    Refit();
}

void RectTransform::SetPivot(const Vec2& pivot) {
    _pivot = pivot;
    Refit();
}

Rect RectTransform::ScreenRect() const {
    return LocalRect().Transformed(GetTransform().LocalToWorld());
}

Vec2 RectTransform::ScreenToLocal(const Vec2& point) const {
    return GetTransform().InverseTransformPoint(Vec3(point, 0));
}

Vec2 RectTransform::ScreenToAnchored(const Vec2& point) const {
    return Vec2(GetObject().Parent()->GetTransform().InverseTransformPoint(Vec3(point, 0))) - _anchorPoint;
}

void RectTransform::EnsurePlaced() {
    if (!_isPlaced) {
        Refit();
    }
}

Rect RectTransform::ParentRect() {
    auto* parent = GetObject().Parent()->FindInParents<RectTransform>();
    if (!parent) {
        return {};
    }
    // While loading, a child may ask before its parent has been placed.
    parent->EnsurePlaced();
    return parent->LocalRect();
}

void RectTransform::Refit() {
    const Rect parent = ParentRect();
    const Rect span{parent.At(_anchors.min), parent.At(_anchors.max)};
    // The flag is set before SetAnchoredPosition runs, whose EnsurePlaced would otherwise call
    // Refit again without end.
    const bool wasPlaced = std::exchange(_isPlaced, true);
    // Must be read before the anchor point changes, since the offset is measured from the old one.
    const Vec2 position = wasPlaced ? AnchoredPosition() : _authoredPosition;

    _anchorPoint = span.At(_pivot);
    _size = span.Size() + _sizeDelta;
    SetAnchoredPosition(position);
    // While the scene loads, those below have yet to place themselves.
    if (wasPlaced) {
        RefitBelow(GetObject());
    }
}

void RectTransform::RefitBelow(const Object& object) {
    for (const Object* child : object.Children()) {
        if (auto* rectTransform = child->Find<RectTransform>()) {
            // This rectangle refits its own descendants, so the walk goes deeper only through
            // objects without one.
            rectTransform->Refit();
        } else {
            RefitBelow(*child);
        }
    }
}

} // namespace Host
