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
        Color sun{0.36f, 0.30f, 0.14f};
        /// The ambient light from above and from below.
        Color sky{0.68f, 0.74f, 0.90f};
        Color ground{0.72f, 0.73f, 0.84f};
    };

    void Describe(Fields& fields) override;

    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

    const Colors& GetColors() const { return _colors; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Colors _colors;
    LightShadows _shadows = LightShadows::Soft;
};

} // namespace Host
