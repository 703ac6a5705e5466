#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "host/widgets/Widget.h"
#include "host/widgets/paint/Atlas.h"

namespace Host {

class TextLayout;

/// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Collects what the widgets paint as one list of triangles. Fills and masks cut the triangles themselves, so nothing
/// but a change of texture splits the list, and nothing hidden is shaded.
class Painter {
public:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
    };

    struct Batch {
        unsigned texture;
        int first;
        int count;
    };

    explicit Painter(Atlas& atlas) : _atlas(atlas) {}

    void Clear();
    void BeginCanvas(const Mat4& canvasToClip) { _canvasToClip = canvasToClip; }
    void BeginWidget(const Mat4& toCanvas, const WidgetState& state);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

    // For widgets, in their own space.

    /// Keeps the rest of this widget within all of these, two at most.
    void SetCuts(std::initializer_list<HalfPlane> cuts) { _cuts = cuts; }
    /// The sprite, sharp enough to be shown at this scale.
    Patch PatchOf(const Sprite& sprite, float scale);
    void Draw(const Rect& rect, const Patch& patch, const Color& color);
    void Fill(const Rect& rect, const Color& color) { Draw(rect, _atlas.Plain(), color); }
    void Write(const TextLayout& layout, GlyphLayer layer, const Color& color);

private:
    Atlas& _atlas;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;

    Mat4 _canvasToClip{1};
    Mat4 _toCanvas{1};
    WidgetState _state;
    std::vector<HalfPlane> _cuts;
};

} // namespace Host
