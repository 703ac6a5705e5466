#pragma once

#include "host/widgets/RectTransform.h"

namespace Host {

/// The root rectangle of a tree of widgets, which are drawn in document order. On the screen it is scaled so that the
/// reference size just fits, and grows in one direction to cover the rest. In the world it has the size it is given,
/// is seen from its back (looking along its z axis), and takes no touches; it is drawn over the world, as a label over
/// a head should be, unless it is `occluded`: then what stands in front of it hides it, as it does paint on the floor.
class Canvas final : public RectTransform {
public:
    enum class Space { Screen, World };

    static constexpr Vec2 ReferenceSize{1080, 1920};

    /// Fields: space, sortOrder; in the world also size, pivot and occluded.
    void Describe(Fields& fields) override;

    bool IsOnScreen() const { return _space == Space::Screen; }
    /// Drawn as part of the world's picture, behind what stands in front of it.
    bool IsOccluded() const { return _isOccluded; }
    /// Screen pixels per canvas unit.
    static float ScaleFactor();

    /// Higher orders are drawn later and touched first.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }

    /// Follows the screen's size; the host calls it.
    void FitToScreen();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    Rect ParentRect() override;

    Space _space = Space::Screen;
    bool _isOccluded = false;
    int _sortOrder = 0;
    Int2 _fittedScreenSize;
};

/// Lifts its object and everything below it out of document order, as if they lay on a canvas of this sort order: a
/// tutorial keeps one button above its shade this way.
class SortingOverride final : public Component {
public:
    /// Fields: sortOrder.
    void Describe(Fields& fields) override;

    int SortOrder() const { return _sortOrder; }

private:
    int _sortOrder = 0;
};

} // namespace Host
