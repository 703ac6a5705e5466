/*
 * Keeps the SVG source as text, and reads the size and borders from its root tag by plain string
 * search. Rasterize draws from the kept source at whatever scale is asked for, so one sprite can
 * yield bitmaps of several resolutions.
 */
#include "host/widgets/Sprite.h"

#include <fstream>
#include <sstream>

#include <SDL_image.h>
#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host {
namespace {

/// The value of an attribute of the root element, ready to have its numbers read; empty when there is none.
std::istringstream RootAttribute(std::string_view source, std::string_view name) {
    // Without the tag, find gives npos; the minimum turns that into an empty view instead of a
    // prefix longer than the text.
    source.remove_prefix(std::min(source.find("<svg"), source.size()));
    source = source.substr(0, source.find('>'));
    // The leading space keeps a search for width from matching the end of stroke-width.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = source.find(opening);
    if (start == std::string_view::npos) {
        return {};
    }
    source.remove_prefix(start + opening.size());
    return std::istringstream(std::string(source.substr(0, source.find('"'))));
}

} // namespace

void Sprite::LoadFile(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();
    _source = std::move(contents).str();

    RootAttribute(_source, "width") >> _size.x;
    RootAttribute(_source, "height") >> _size.y;
    RootAttribute(_source, "data-slice") >> _border.x >> _border.y >> _border.z >> _border.w;
    if (_size.x <= 0 || _size.y <= 0) {
        throw FatalError(fmt::format("{}: the svg element needs a width and a height", file.string()));
    }
    // Keeps the slice lines in order across the picture. Borders of 40 and 30 on a width of 64 add
    // up to 70 and are refused.
    if (_border.x + _border.z > _size.x || _border.y + _border.w > _size.y) {
        throw FatalError(fmt::format("{}: the borders of data-slice are larger than the picture", file.string()));
    }
}

Bitmap Sprite::Rasterize(float scale) const {
    // The stream reads _source in place, without a copy.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(_source.data(), static_cast<int>(_source.size())), SDL_RWclose);
    // A height of 0 lets SDL_image derive it from the proportions: a 100 by 50 picture at scale 2
    // becomes 200 by 100. The minimum of 1 keeps a tiny scale from asking for a width of 0 as
    // well.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), std::max(1, RoundToInt(_size.x * scale)), 0), SDL_FreeSurface);
    if (!surface) {
        throw FatalError(fmt::format("the picture {} cannot be drawn: {}", Path(), IMG_GetError()));
    }

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return {{surface->w, surface->h}, {pixels, pixels + surface->pitch * surface->h}};
}

} // namespace Host
