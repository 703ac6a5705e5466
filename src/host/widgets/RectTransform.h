#pragma once

#include "host/scene/Component.h"
#include "host/widgets/Anchors.h"
#include "host/widgets/Rect.h"

namespace Host {

/// A widget's rectangle, anchored in the nearest one above it. The object's Transform stays the truth about where the
/// pivot is, so a widget is moved, turned and scaled like any other object. On a screen canvas its world position is in
/// screen pixels.
class RectTransform : public Component {
public:
    /// Fields: anchor, pivot, position, size, margin.
    void Describe(Fields& fields) override;

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(GetTransform().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(const Vec2& position);

    /// How much larger the rectangle is than the span of its anchors: its size, where they meet in a point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vec2& sizeDelta);

    /// These two keep the anchored position.
    void SetAnchors(const Anchors& anchors);
    void SetPivot(const Vec2& pivot);
    const Anchors& GetAnchors() const { return _anchors; }

    /// In the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    Vec2 Size() const { return _size; }

    /// The bounds in screen pixels, y up, of a widget on a screen canvas.
    Rect ScreenRect() const;
    /// A point of the screen in the object's own space.
    Vec2 ScreenToLocal(const Vec2& point) const;
    /// The anchored position that puts the pivot on a point of the screen.
    Vec2 ScreenToAnchored(const Vec2& point) const;

    /// Places this rectangle as authored, unless that has been done: for whoever needs it while the scene is loading.
    void EnsurePlaced();

protected:
    void OnLoaded() override { EnsurePlaced(); }

    /// What the anchors refer to.
    virtual Rect ParentRect();
    /// Follows a change of the parent's rectangle or of the own settings, and passes it on.
    void Refit();

private:
    static void RefitBelow(const Object& object);

    Anchors _anchors{Vec2(0), Vec2(1)};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta;
    Vec2 _authoredPosition;

    Vec2 _anchorPoint;
    Vec2 _size;
    bool _isPlaced = false;
};

} // namespace Host
