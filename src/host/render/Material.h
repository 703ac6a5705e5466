#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "host/content/Asset.h"
#include "host/math/Color.h"
#include "host/math/Math.h"

namespace Host {

/// One of a material's named values. The name is resolved while compiling, and an unknown one does not compile.
template <const auto& Names>
struct MaterialProperty {
    static constexpr std::size_t Count = Names.size();

    consteval explicit MaterialProperty(std::string_view name) {
        while (Names.at(index) != name) {
            ++index;
        }
    }

    std::size_t index = 0;
};

inline constexpr std::array<std::string_view, 4> ColorPropertyNames{"_BaseColor", "_VerticalFogColor", "_EmissionColor",
                                                                    "_RimColor"};
inline constexpr std::array<std::string_view, 2> FloatPropertyNames{"_Gloss", "_ReceiveShadowsOff"};
inline constexpr std::array<std::string_view, 1> KeywordNames{"_RECEIVE_SHADOWS_OFF"};

using ColorProperty = MaterialProperty<ColorPropertyNames>;
using FloatProperty = MaterialProperty<FloatPropertyNames>;
using Keyword = MaterialProperty<KeywordNames>;

inline constexpr ColorProperty BaseColorProperty{"_BaseColor"};
inline constexpr ColorProperty VerticalFogColorProperty{"_VerticalFogColor"};
inline constexpr ColorProperty EmissionColorProperty{"_EmissionColor"};
inline constexpr ColorProperty RimColorProperty{"_RimColor"};
inline constexpr FloatProperty GlossProperty{"_Gloss"};
inline constexpr FloatProperty ReceiveShadowsOffProperty{"_ReceiveShadowsOff"};
inline constexpr Keyword ReceiveShadowsOffKeyword{"_RECEIVE_SHADOWS_OFF"};

enum class Blend { Opaque, Alpha, Additive };

/// Everything about a surface but its main colour. Surfaces that are equal are drawn together.
struct Surface {
    Blend blend = Blend::Opaque;
    bool isLit = true;
    bool isTwoSided = false;
    bool receivesShadows = true;
    float gloss = 0;
    Color rim{1, 1, 1, 0};
    Color emission = Black;
    Color fogColor = White;
    /// The heights at which the fog begins and at which it hides everything; none while they are equal.
    Vec2 fogHeights{0};
    float tileSize = 0;
    float tileContrast = 0.05f;
    /// What the alpha is multiplied by where the texture coordinate v is 0 and where it is 1.
    Vec2 fade{1};
    /// The flat colour an opaque surface shows where something well in front of it hides it; none while its alpha
    /// is 0. It keeps what the player steers in sight behind walls.
    Color throughWalls{0, 0, 0, 0};

    bool operator==(const Surface&) const = default;
};

/// How a surface takes the light. Its main colour multiplies the colours of the mesh.
class Material final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The same as the property "_BaseColor".
    Color MainColor() const { return _color; }
    void SetMainColor(const Color& color) { _color = color; }

    Color GetColor(ColorProperty property) const;
    void SetColor(ColorProperty property, const Color& color);
    void SetFloat(FloatProperty property, float value);
    void SetKeyword(Keyword keyword, bool enabled);

    const Surface& GetSurface() const { return _surface; }
    void CopyFrom(const Material& other);

private:
    Color _color = White;
    Surface _surface;
};

} // namespace Host
