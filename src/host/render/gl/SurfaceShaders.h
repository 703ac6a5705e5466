#pragma once

#include <array>
#include <memory>

#include "host/render/gl/DrawList.h"
#include "host/render/gl/View.h"

namespace Host {

/// The shader of all surfaces, compiled with only what each needs: in software, every instruction of a pixel counts.
class SurfaceShaders {
public:
    /// Sets the program and its values. The shadow map is on texture unit 1 and a sprite on unit 0.
    void Use(const Batch& batch, const View& view);

private:
    static constexpr std::size_t FeatureCount = 8;

    struct Variant {
        explicit Variant(std::string_view defines);

        Gl::Program program;
        GLint matrices;
        GLint values;
    };

    std::array<std::unique_ptr<Variant>, 1 << FeatureCount> _variants;
};

} // namespace Host
