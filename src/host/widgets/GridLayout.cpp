/*
 * Lays out the children that have a place in centred rows. A late update compares their occupancy
 * pattern with the last arranged one and arranges again when it differs, so positions are left
 * alone in between.
 */
#include "host/widgets/GridLayout.h"

#include <bit>

#include "host/content/Fields.h"
#include "host/widgets/RectTransform.h"

namespace Host {

void GridLayout::Describe(Fields& fields) {
    fields.Required("step", _step);
    fields.Optional("columns", _columns);
    fields.Optional("packed", _packed);
}

void GridLayout::OnLateUpdate() {
    if (Occupancy() != _arrangedOccupancy) {
        Arrange();
    }
}

void GridLayout::Arrange() {
    _arrangedOccupancy = Occupancy();
    const auto children = GetObject().Children();
    const int count =
        static_cast<int>(std::ranges::count_if(children, [this](const Object* child) { return HasPlace(*child); }));
    const int columns = _columns > 0 ? _columns : std::max(count, 1);
    // Rounds up: seven children in three columns need three rows.
    const int rows = (count + columns - 1) / columns;

    int index = 0;
    for (const Object* child : children) {
        if (!HasPlace(*child)) {
            continue;
        }
        const int row = index / columns;
        const int rowLength = std::min(columns, count - row * columns);
        if (auto* rectTransform = child->Find<RectTransform>()) {
            // Half steps keep the centring in whole numbers. The seventh child is alone in row 2,
            // so it gets (0, -2): centred, one step below the middle.
            const Vec2 halfSteps(2 * (index % columns) - (rowLength - 1), (rows - 1) - 2 * row);
            rectTransform->SetAnchoredPosition(halfSteps * 0.5f * glm::abs(_step));
        }
        // A child without a RectTransform still uses up its cell.
        ++index;
    }
}

std::uint64_t GridLayout::Occupancy() const {
    // The leading 1 makes the number of children count as well: no children give 1, one child
    // without a place gives 2.
    std::uint64_t bits = 1;
    for (const Object* child : GetObject().Children()) {
        bits = std::rotl(bits, 1) ^ (HasPlace(*child) ? 1 : 0);
    }
    return bits;
}

} // namespace Host
