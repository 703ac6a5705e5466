#pragma once

#include "host/math/Color.h"
#include "host/scene/Component.h"

namespace Host {

enum class LightShadows { None, Soft };

/// The sun, which shines along its object's z axis, with the ambient light. The one enabled last lights the world.
class Light final : public Component {
public:
    /// What a surface's colour is multiplied by: the ambient light, plus the sun as far as the surface faces it.
    struct Colors {
        Color sun{0.40f, 0.35f, 0.19f};
        /// The ambient light from above and from below.
        Color sky{0.66f, 0.70f, 0.86f};
        Color ground{0.62f, 0.58f, 0.70f};
    };

    void Describe(Fields& fields) override;

    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

    const Colors& GetColors() const { return _colors; }
    void SetColors(const Colors& colors) { _colors = colors; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Colors _colors;
    LightShadows _shadows = LightShadows::Soft;
};

} // namespace Host
