/*
 * Finds the font file, measures characters and rasterises them with FreeType. Measures are taken
 * in font units and cached as fractions of the font size, so they hold for any pixel size.
 * Rasterize works in pixels and builds a white bitmap whose alpha is stamped together from the
 * letter and, for the layer behind it, its outline and shadow. The face is shared state: a load
 * replaces the glyph in its slot.
 */
#include "host/widgets/paint/Font.h"

#include <cstdlib>
#include <filesystem>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "host/base/Fault.h"

namespace Host {
namespace {

constexpr std::string_view FileName = "SmileySans-Oblique.ttf";

// In multiples of the font size.
constexpr float StrokeWidth = 0.068f;
constexpr float ShadowDepth = 0.055f;
/// Keeps outlined letters apart.
constexpr float Tracking = 0.02f;

/// In pixels; it keeps the outline of small text from vanishing.
constexpr float ExtraStroke = 1.0f;
constexpr float SubpixelsPerPixel = 64;

using GlyphHandle = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// Gives an empty path when nothing is found, which then makes opening the face fail in the
// constructor.
std::filesystem::path FindFontFile() {
    std::vector<std::filesystem::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    }
    for (const auto& folder : folders) {
        std::error_code error;
        // With an error code, a folder that does not exist yields an empty range instead of an
        // exception, and the search moves on.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, error)) {
            if (entry.path().filename() == FileName) {
                return entry.path();
            }
        }
    }
    return {};
}

/// The glyph in the face's slot as coverage; with a stroke width, only the band along its contours.
GlyphHandle Render(FT_Face face, float strokeWidth) {
    FT_Glyph glyph = nullptr;
    // Copies the glyph out of the slot, so one load can serve several calls.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        throw FatalError("the font is damaged");
    }
    if (FT_Stroker stroker = nullptr; strokeWidth > 0 && FT_Stroker_New(glyph->library, &stroker) == 0) {
        // The stroker takes its radius in 64ths of a pixel: 1.5 pixels are passed as 96.
        FT_Stroker_Set(stroker, RoundToInt(strokeWidth * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The last argument frees the unstroked glyph and puts the new one in its place.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // Takes ownership before the error is checked, so the glyph is freed on the throwing path too.
    GlyphHandle handle(glyph, FT_Done_Glyph);
    if (error != 0) {
        throw FatalError("the font is damaged");
    }
    return handle;
}

// Valid just for glyphs that have been through FT_Glyph_To_Bitmap, as those from Render have.
const FT_BitmapGlyphRec& AsBitmap(const GlyphHandle& glyph) {
    return *reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
}

/// A transparent glyph with room for the source, and some rows more below.
Font::Glyph Blank(const FT_BitmapGlyphRec& source, int extraRows) {
    const Int2 size(source.bitmap.width, static_cast<int>(source.bitmap.rows) + extraRows);
    Font::Glyph glyph{{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4), 0xFF)},
                      {source.left, source.top}};
    // Colour stays white and only alpha is cleared, so stamping has to write no more than
    // coverage.
    for (std::size_t i = 3; i < glyph.bitmap.pixels.size(); i += 4) {
        glyph.bitmap.pixels[i] = 0;
    }
    return glyph;
}

/// Adds the source's coverage to the target's, some rows lower than it stands.
void Stamp(Font::Glyph& target, const FT_BitmapGlyphRec& source, int drop) {
    const Int2 size = target.bitmap.size;
    // Corners count upwards and rows downwards, hence the swapped order for y. A target top of 12,
    // a source top of 10 and a drop of 3 put the source 5 rows down.
    const Int2 offset(source.left - target.corner.x, target.corner.y - source.top + drop);
    // Source pixels that would land outside the target are cut off on all four sides.
    const Int2 begin = glm::max(-offset, Int2(0));
    const Int2 end = glm::min(Int2(source.bitmap.width, source.bitmap.rows), size - offset);
    for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) {
            const int index = (y + offset.y) * size.x + x + offset.x;
            auto& alpha = target.bitmap.pixels[static_cast<std::size_t>(index) * 4 + 3];
            // The larger value wins, so overlapping stamps neither overflow a byte nor darken soft
            // edges twice. Rows are stepped by the pitch, which may differ from the width.
            alpha = std::max(alpha, source.bitmap.buffer[y * source.bitmap.pitch + x]);
        }
    }
}

} // namespace

// FT_Done_FreeType also releases the faces of its library, so the face needs no release of its
// own.
Font::Font() : _library(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);
    if (!library || FT_New_Face(library, FindFontFile().c_str(), 0, &_face) != 0) {
        throw FatalError("the font Smiley Sans is missing: install the package fonts-smiley-sans");
    }
}

bool Font::Has(char32_t character) const {
    // Index 0 is FreeType's answer for a character that the font does not map.
    return FT_Get_Char_Index(_face, character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face, FT_Get_Char_Index(_face, character), FT_LOAD_NO_SCALE, &advance);
        // An advance of 500 in a font of 1000 units per em gives 0.52, tracking included.
        entry->second = static_cast<float>(advance) / _face->units_per_EM + Tracking;
    }
    return entry->second;
}

Rect Font::Ink(char32_t character) {
    const auto [entry, isNew] = _inks.try_emplace(character);
    // A failed load leaves the default rectangle in the cache, and it is not tried again.
    if (isNew && FT_Load_Char(_face, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
        const Vec2 corner(static_cast<float>(metrics.horiBearingX), static_cast<float>(metrics.horiBearingY));
        const Vec2 size(static_cast<float>(metrics.width), static_cast<float>(metrics.height));
        const auto em = static_cast<float>(_face->units_per_EM);
        // The vertical bearing is the top edge above the baseline, so the bottom is found by
        // subtracting the height: 700 less 750 of 1000 units is -0.05.
        entry->second = {Vec2(corner.x, corner.y - size.y) / em, Vec2(corner.x + size.x, corner.y) / em};
    }
    return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character, int pixelSize, GlyphLayer layer) const {
    // Set on each call, because the face keeps the size of the previous one.
    FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize));
    FT_Load_Char(_face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    const GlyphHandle face = Render(_face, 0);
    if (layer == GlyphLayer::Face) {
        Glyph glyph = Blank(AsBitmap(face), 0);
        Stamp(glyph, AsBitmap(face), 0);
        return glyph;
    }

    const auto size = static_cast<float>(pixelSize);
    const int shadow = RoundToInt(size * ShadowDepth);
    // At size 40 the stroke is 3.72 pixels and the shadow 2 rows.
    const GlyphHandle stroke = Render(_face, size * StrokeWidth + ExtraStroke);
    // Sized by the stroke, which reaches beyond the letter, with rows added for the shadow.
    Glyph glyph = Blank(AsBitmap(stroke), shadow);
    Stamp(glyph, AsBitmap(face), 0);
    // The middle stamp helps to fill the space between outline and shadow. At size 40 the drops
    // are 0, 1 and 2.
    for (const int drop : {0, shadow / 2, shadow}) {
        Stamp(glyph, AsBitmap(stroke), drop);
    }
    return glyph;
}

} // namespace Host
