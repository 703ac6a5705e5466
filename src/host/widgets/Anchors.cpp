/*
 * Turns an authored value into the two anchor corners. A pair of numbers is a point and fills both
 * corners; four numbers and preset names meet in one vector that is then split.
 */
#include "host/widgets/Anchors.h"

#include "host/content/Fields.h"

namespace Host {
namespace {

struct Preset {
    std::string_view name;
    Vec4 corners;
};

// Corners are minX, minY, maxX, maxY with y upwards; equal halves make a point, different ones a
// span.
constexpr std::array Presets{
    Preset{"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    Preset{"top", {0.5f, 1, 0.5f, 1}},
    Preset{"bottom", {0.5f, 0, 0.5f, 0}},
    Preset{"left", {0, 0.5f, 0, 0.5f}},
    Preset{"right", {1, 0.5f, 1, 0.5f}},
    Preset{"topLeft", {0, 1, 0, 1}},
    Preset{"topRight", {1, 1, 1, 1}},
    Preset{"bottomLeft", {0, 0, 0, 0}},
    Preset{"bottomRight", {1, 0, 1, 0}},
    Preset{"fill", {0, 0, 1, 1}},
    Preset{"fillTop", {0, 1, 1, 1}},
    Preset{"fillMiddle", {0, 0.5f, 1, 0.5f}},
    Preset{"fillBottom", {0, 0, 1, 0}},
    Preset{"fillLeft", {0, 0, 0, 1}},
    Preset{"fillRight", {1, 0, 1, 1}},
};

} // namespace

void Read(const Value& value, Anchors& out) {
    // Tested before the general list, which is read as four numbers: [0.5, 1] gives the same
    // corners as `top`.
    if (value.GetNode().Items().size() == 2) {
        Read(value, out.min);
        out.max = out.min;
        return;
    }

    Vec4 corners;
    if (value.GetNode().IsList()) {
        Read(value, corners);
    } else {
        // The names keep the order of the presets, because the choice comes back as an index into
        // them.
        std::array<std::string_view, Presets.size()> names;
        std::ranges::transform(Presets, names.begin(), &Preset::name);
        corners = Presets[value.AsChoice(names)].corners;
    }
    out = {{corners.x, corners.y}, {corners.z, corners.w}};
}

} // namespace Host
