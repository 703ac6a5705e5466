/*
 * Caches rasterised sprites and glyphs as patches of OpenGL textures. A miss goes through Store,
 * which pads and premultiplies the bitmap, looks for room on a shelf of the shared page, and
 * otherwise falls back to a separate texture. When neither has room the atlas is marked full and
 * hands out empty patches until Clear.
 */
#include "host/widgets/paint/Atlas.h"

#include <algorithm>
#include <ranges>

#include "host/engine/PerRun.h"
#include "host/render/gl/Gl.h"

namespace Host {
namespace {

constexpr int PageSize = 2048;
// Compared with the longer side before padding: 640 is still packed, 641 is not.
constexpr int LargestPacked = 640;
constexpr std::size_t MostSeparateTextures = 8;
// Rounding heights up to this step lets pictures of slightly different heights share a shelf.
constexpr int ShelfHeightStep = 16;
/// A transparent frame, so that filtering fades a picture's edge and never reaches its neighbour.
constexpr int Padding = 1;

/// Padded, and with premultiplied alpha, which filters without dark fringes.
Bitmap Prepared(const Bitmap& source) {
    // A 10 by 10 picture becomes 12 by 12. The vector starts out zeroed, so the frame needs no
    // writing.
    const Int2 size = source.size + 2 * Padding;
    Bitmap result{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
    const std::uint8_t* from = source.pixels.data();
    for (int y = 0; y < source.size.y; ++y) {
        std::uint8_t* to = result.pixels.data() + ((y + Padding) * size.x + Padding) * 4;
        for (int x = 0; x < source.size.x; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                to[channel] = static_cast<std::uint8_t>(from[channel] * from[3] / 255);
            }
            to[3] = from[3];
        }
    }
    return result;
}

Patch Upload(const Bitmap& prepared, const Gl::Texture& texture, const Int2& textureSize, const Int2& place) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, prepared.size.x, prepared.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    prepared.pixels.data());
    // The frame is left out of the coordinates: a 10 by 10 picture placed at 0 spans texels 1 to
    // 11. Rows are stored from the top down, so the lower left corner gets the larger v.
    const Vec2 topLeft = Vec2(place + Padding) / Vec2(textureSize);
    const Vec2 bottomRight = Vec2(place + prepared.size - Padding) / Vec2(textureSize);
    return {texture.Id(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

} // namespace

struct Atlas::Textures {
    Gl::Texture page = Gl::MakeTexture(GL_RGBA8, Int2(PageSize));
    std::vector<Gl::Texture> separate;
};

Atlas::Atlas() : _textures(std::make_unique<Textures>()) {
    Clear();
}

Atlas::~Atlas() = default;

const Patch& Atlas::PatchOf(const Sprite& sprite, int pixelWidth) {
    // The width is part of the key, so a sprite shown at two widths is stored twice.
    const auto [entry, isNew] = _sprites.try_emplace({&sprite, pixelWidth});
    if (isNew) {
        entry->second = Store(sprite.Rasterize(static_cast<float>(pixelWidth) / sprite.Size().x));
    }
    return entry->second;
}

const Atlas::Glyph& Atlas::GlyphOf(char32_t character, int pixelSize, GlyphLayer layer) {
    // The character fills the upper half, and doubling the size leaves room for a layer of 0 or 1:
    // size 20 with layer 1 gives 41, and size 21 starts at 42.
    const auto key = std::uint64_t{character} << 32 | static_cast<unsigned>(pixelSize * 2 + static_cast<int>(layer));
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const auto [bitmap, corner] = PerRun<Font>().Rasterize(character, pixelSize, layer);
        // The corner is the bitmap's top left with y up. A corner of (2, 15) and a size of 10 by
        // 12 give bounds from (2, 3) to (12, 15).
        entry->second = {Store(bitmap), {corner - Int2(0, bitmap.size.y), corner + Int2(bitmap.size.x, 0)}};
    }
    return entry->second;
}

// Ends the references and patches handed out before. The page's old pixels stay until new uploads
// cover them, as the shelves start again from the top.
void Atlas::Clear() {
    _textures->separate.clear();
    _shelves.clear();
    _sprites.clear();
    _glyphs.clear();
    _isFull = false;

    const Bitmap white{Int2(2), std::vector<std::uint8_t>(2 * 2 * 4, 0xFF)};
    // Both corners fall on the middle of the white square, where filtering meets white texels
    // alone.
    _plain = Store(white).Part({Vec2(0.5f), Vec2(0.5f)});
}

Patch Atlas::Store(const Bitmap& bitmap) {
    const Bitmap prepared = Prepared(bitmap);
    if (std::max(bitmap.size.x, bitmap.size.y) <= LargestPacked) {
        if (const auto place = Allocate(prepared.size)) {
            return Upload(prepared, _textures->page, Int2(PageSize), *place);
        }
    }
    // A page that is full spills over into textures of their own, so that a screen with many large pictures still
    // shows them all.
    if (_textures->separate.size() < MostSeparateTextures) {
        const auto& texture = _textures->separate.emplace_back(Gl::MakeTexture(GL_RGBA8, prepared.size));
        return Upload(prepared, texture, prepared.size, {});
    }
    // The empty patch is cached by the callers like any other, so the picture stays missing until
    // Clear.
    _isFull = true;
    return {_textures->page.Id(), {}};
}

std::optional<Int2> Atlas::Allocate(const Int2& size) {
    // Rounds up to the step: 17 becomes 32.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // The limit keeps low pictures off tall shelves: a height of 64 accepts shelves up to 80.
        return candidate.height >= height && candidate.height <= height * 5 / 4 &&
               candidate.next.x + size.x <= PageSize;
    });
    if (shelf == _shelves.end()) {
        // The y of `next` stays at the shelf's top, as just x advances. New shelves go to the end,
        // so the last one marks where free height begins.
        const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (top + height <= PageSize) {
            shelf = _shelves.insert(shelf, {{0, top}, height});
        } else {
            // With the page's height used up, the lowest shelf that still has room takes it, wasting some of its
            // height.
            const auto hasRoom = [&](const Shelf& candidate) {
                return candidate.height >= height && candidate.next.x + size.x <= PageSize;
            };
            auto roomy = _shelves | std::views::filter(hasRoom);
            const auto lowest = std::ranges::min_element(roomy, {}, &Shelf::height);
            if (lowest == roomy.end()) {
                return std::nullopt;
            }
            shelf = lowest.base();
        }
    }
    // Returns the old free position and moves it on by the width.
    return std::exchange(shelf->next, shelf->next + Int2(size.x, 0));
}

} // namespace Host
