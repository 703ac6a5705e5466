#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "host/widgets/Rect.h"
#include "host/widgets/Sprite.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Host {

enum class GlyphLayer { Face, Outline };

/// The game's one font, found among the system's. Only the host uses it, as PerRun<Font>().
class Font {
public:
    struct Glyph {
        /// White, with the shape in its alpha.
        Bitmap bitmap;
        /// The top left corner, from the pen's place on the baseline, y up.
        Int2 corner;
    };

    /// A missing font is fatal.
    Font();

    bool Has(char32_t character) const;
    /// In multiples of the font size.
    float Advance(char32_t character);
    /// Where the letter itself is drawn, without its outline, from the pen's place on the baseline; in multiples of the
    /// font size.
    Rect Ink(char32_t character);
    /// The outline is the whole letter grown by a stroke and smeared downwards into its shadow.
    Glyph Rasterize(char32_t character, int pixelSize, GlyphLayer layer) const;

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    FT_FaceRec_* _face = nullptr;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Rect> _inks;
};

} // namespace Host
