#include "host/widgets/paint/Painter.h"

#include <cmath>

#include "host/widgets/Canvas.h"
#include "host/widgets/TextLayout.h"

namespace Host {
namespace {

/// Up to this many canvas units across, a picture is rasterised finer than a small screen shows it.
constexpr float LargestOversampled = 400;
constexpr int LargestRaster = 2040;
constexpr float SizesPerDoubling = 3;

struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// A convex polygon: a rectangle, of which each of two cuts and the four sides of a mask may take a corner.
struct Polygon {
    std::array<Corner, 12> corners;
    std::size_t count;

    std::span<Corner> Corners() { return {corners.data(), count}; }

    void Cut(const HalfPlane& plane) {
        const auto depthOf = [&](const Corner& corner) { return Dot(corner.position - plane.point, plane.normal); };
        if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depthOf(corner) >= 0; })) {
            return;
        }
        const Polygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            const float fromDepth = depthOf(from);
            const float toDepth = depthOf(to);
            if (fromDepth >= 0) {
                corners[count++] = from;
            }
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                const float t = fromDepth / (fromDepth - toDepth);
                corners[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
            }
        }
    }
};

/// Texels per canvas unit. With up to two texels to a pixel, filtering keeps a picture crisp wherever it stands between
/// pixels and however a tween scales it, so an animation never rasterises anything anew.
float FineDensity() {
    const float scale = Canvas::ScaleFactor();
    return std::max(scale, std::min(2 * scale, 1.0f));
}

/// One of a few fixed sizes, so that near sizes share their rasters.
int RasterSize(float pixels) {
    const float step = std::round(std::log2(std::max(pixels, 1.0f)) * SizesPerDoubling);
    return std::min(RoundToInt(std::exp2(step / SizesPerDoubling)), LargestRaster);
}

std::array<std::uint8_t, 4> Premultiplied(const Color& color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

} // namespace

void Painter::Clear() {
    _vertices.clear();
    _batches.clear();
}

void Painter::BeginWidget(const Mat4& toCanvas, const WidgetState& state) {
    _toCanvas = toCanvas;
    _state = state;
    _cuts.clear();
}

Patch Painter::PatchOf(const Sprite& sprite, float scale) {
    const Vec2 size = sprite.Size() * scale;
    const float longSide = std::max(size.x, size.y);
    const float density = longSide <= LargestOversampled ? FineDensity() : Canvas::ScaleFactor();
    const auto longPixels = static_cast<float>(RasterSize(longSide * density));
    return _atlas.PatchOf(sprite, std::max(RoundToInt(longPixels * size.x / longSide), 1));
}

void Painter::Draw(const Rect& rect, const Patch& patch, const Color& color) {
    if (rect.IsEmpty()) {
        return;
    }
    const auto corner = [&](float x, float y) { return Corner{rect.At({x, y}), patch.corners.At({x, y})}; };
    Polygon polygon{{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, 4};
    for (const HalfPlane& cut : _cuts) {
        polygon.Cut(cut);
    }
    for (Corner& each : polygon.Corners()) {
        each.position = _toCanvas * Vec4(each.position, 0, 1);
    }
    const Rect& clip = _state.clip;
    for (const HalfPlane& side :
         {HalfPlane{clip.min, {1, 0}}, {clip.min, {0, 1}}, {clip.max, {-1, 0}}, {clip.max, {0, -1}}}) {
        polygon.Cut(side);
    }

    if (_batches.empty() || _batches.back().texture != patch.texture) {
        _batches.push_back({patch.texture, static_cast<int>(_vertices.size()), 0});
    }
    const auto bytes = Premultiplied(color * _state.tint);
    for (std::size_t last = 2; last < polygon.count; ++last) {
        for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
            const Corner& each = polygon.corners[index];
            _vertices.push_back({_canvasToClip * Vec4(each.position, 0, 1), each.uv, bytes});
        }
        _batches.back().count += 3;
    }
}

void Painter::Write(const TextLayout& layout, GlyphLayer layer, const Color& color) {
    for (const auto& [character, origin, size] : layout.Letters()) {
        const int pixelSize = RasterSize(size * FineDensity());
        const float scale = size / static_cast<float>(pixelSize);
        const auto& [patch, bounds] = _atlas.GlyphOf(character, pixelSize, layer);
        Draw({origin + bounds.min * scale, origin + bounds.max * scale}, patch, color);
    }
}

} // namespace Host
