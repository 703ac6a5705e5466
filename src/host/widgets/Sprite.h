#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/content/Asset.h"
#include "host/math/Math.h"

namespace Host {

/// Pixels of four bytes (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    Int2 size;
    std::vector<std::uint8_t> pixels;
};

/// A picture: an SVG file. `data-slice="left top right bottom"` on its root gives it nine-slice borders.
class Sprite final : public Asset {
public:
    static constexpr std::string_view Extension = ".svg";

    void LoadFile(const std::filesystem::path& file) override;

    /// The file's own width and height.
    Vec2 Size() const { return _size; }
    /// Left, top, right, bottom.
    Vec4 Border() const { return _border; }
    bool IsSliced() const { return _border != Vec4(0); }

    /// Draws the picture with this many pixels per unit of its size. It takes milliseconds: keep the result.
    Bitmap Rasterize(float scale) const;

private:
    std::string _source;
    Vec2 _size;
    Vec4 _border;
};

} // namespace Host
