/*
 * Holds a material's main colour and its Surface, which can be loaded from fields or changed at
 * run time through named properties. The colour getter and setter share one switch, so a name
 * reads and writes the same slot. Shadow reception has both a float and a keyword, which set a
 * single flag the other way round.
 */
#include "host/render/Material.h"

#include "host/content/Fields.h"

namespace Host {

namespace {

/// Serves the getter and the setter alike.
auto& ColorSlot(ColorProperty property, auto& mainColor, auto& surface) {
    switch (property.index) {
    case VerticalFogColorProperty.index:
        return surface.fogColor;
    case EmissionColorProperty.index:
        return surface.emission;
    case RimColorProperty.index:
        return surface.rim;
    default:
        return mainColor;
    }
}

} // namespace

void Material::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("blend", _surface.blend);
    fields.Optional("lit", _surface.isLit);
    fields.Optional("receiveShadows", _surface.receivesShadows);
    fields.Optional("gloss", _surface.gloss);
    fields.Optional("rim", _surface.rim);
    fields.Optional("emission", _surface.emission);
    fields.Optional("fogColor", _surface.fogColor);
    fields.Optional("fog", _surface.fogHeights);
    fields.Optional("tiles", _surface.tileSize);
    fields.Optional("tileContrast", _surface.tileContrast);
    fields.Optional("fade", _surface.fade);
    fields.Optional("throughWalls", _surface.throughWalls);
}

Color Material::GetColor(ColorProperty property) const {
    return ColorSlot(property, _color, _surface);
}

void Material::SetColor(ColorProperty property, const Color& color) {
    ColorSlot(property, _color, _surface) = color;
}

// Only two float names exist, so whatever is not gloss is the shadow switch. Its name says off,
// hence the inversion: 0 turns receiving on, 1 turns it off.
void Material::SetFloat(FloatProperty property, float value) {
    if (property.index == GlossProperty.index) {
        _surface.gloss = value;
    } else {
        _surface.receivesShadows = value == 0;
    }
}

// The one keyword and the float of the same name are two handles on one switch.
void Material::SetKeyword(Keyword /*keyword*/, bool enabled) {
    // The keyword itself is ignored, so a second name in the list has to stop the build here.
    static_assert(Keyword::Count == 1);
    _surface.receivesShadows = !enabled;
}

void Material::CopyFrom(const Material& other) {
    _color = other._color;
    _surface = other._surface;
}

} // namespace Host
