#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/widgets/Rect.h"
#include "host/widgets/paint/Font.h"

namespace Host {

/// A picture's place in a texture.
struct Patch {
    unsigned texture = 0;
    /// The texture coordinates of the picture's lower left and upper right corners.
    Rect corners;

    /// A part of it, given in fractions.
    Patch Part(const Rect& part) const { return {texture, {corners.At(part.min), corners.At(part.max)}}; }
};

/// Rasterises sprites and glyphs when they are first asked for, and packs them into one texture, so that a whole screen
/// takes one draw call. A very large picture gets a texture of its own. Needs a GL context.
class Atlas {
public:
    struct Glyph {
        Patch patch;
        /// In pixels from the pen, y up.
        Rect bounds;
    };

    Atlas();
    ~Atlas();

    /// A patch of plain white.
    const Patch& Plain() const { return _plain; }
    const Patch& PatchOf(const Sprite& sprite, int pixelWidth);
    const Glyph& GlyphOf(char32_t character, int pixelSize, GlyphLayer layer);

    /// True once something has not fitted, and was given an empty patch.
    bool IsFull() const { return _isFull; }
    /// Forgets everything: what is still in use comes back as it is asked for.
    void Clear();

private:
    struct Textures;

    /// A row of pictures of about one height.
    struct Shelf {
        Int2 next;
        int height;
    };

    Patch Store(const Bitmap& bitmap);
    std::optional<Int2> Allocate(const Int2& size);

    std::unique_ptr<Textures> _textures;
    std::vector<Shelf> _shelves;
    std::map<std::pair<const Sprite*, int>, Patch> _sprites;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    Patch _plain;
    bool _isFull = false;
};

} // namespace Host
