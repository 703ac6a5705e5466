/*
 * Picks, compiles and feeds the GL program that draws a batch. The batch's surface and the view
 * settle eight yes-or-no features, whose bits number a variant; a variant is compiled when it is
 * first asked for and kept from then on. Both shader stages share one preamble that names the
 * slots of an array of vectors, so those names and the order in which the array is filled have to
 * change together. Light is worked out per vertex, while shadow, tiles and gloss are applied per
 * pixel.
 */
#include "host/render/gl/SurfaceShaders.h"

#include <string>

#include <fmt/format.h>

namespace Host {

namespace {

// The names that the shaders test with ifdef, in the order of the features in Use: a name out of
// place would switch on another feature's code.
constexpr std::array FeatureNames{"LIT", "SHADOWED", "FILTERED", "GLOSSY", "FOGGED", "TILED", "BLENDED", "TEXTURED"};

/// A receiver is moved this many texels off its surface before it is looked up, so that it does not shade itself.
constexpr float NormalOffset = 1.2f;
/// How far the taps of the shadow filter lie from the pixel, in texels.
constexpr float FilterRadius = 0.5f;
/// The normal that shines, as the camera sees it: up and to the left, as on a drawn toy, wherever the sun stands.
constexpr Vec3 Highlight{-0.36f, 0.48f, -0.8f};

/// Both stages see one array of values, in the order of SurfaceShaders::Use.
constexpr std::string_view Values = R"(
uniform vec4 values[13];
#define BASE_COLOR values[0]
#define TO_SUN values[1].xyz
#define NORMAL_OFFSET values[1].w
#define SUN values[2].rgb
#define SKY values[3].rgb
#define GROUND values[4].rgb
#define EYE values[5].xyz
#define GLOSS values[5].w
#define RIM values[6]
#define EMISSION values[7].rgb
#define FOG_COLOR values[8].rgb
#define FOG_START values[9].x
#define FOG_END values[9].y
#define FADE values[9].zw
#define TILE_SIZE values[10].x
#define TILE_CONTRAST values[10].y
#define FILTER values[10].zw
#define HIGHLIGHT values[11].xyz
#define VIEW values[12].xyz

#define VARYINGS(way) way vec3 shaded, sunlight, shadowPlace, facing; way vec2 tile, picture; way float alpha, fog, lift;
)";

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 matrices[2];
VARYINGS(out)

void main() {
    gl_Position = matrices[0] * vec4(position, 1.0);
    vec4 albedo = color * BASE_COLOR;
    vec3 normal = normalAndGlow.xyz;
    float glow = normalAndGlow.w;
    shaded = albedo.rgb;
#ifdef LIT
    // Faces that turn towards the camera get a little more, so that shapes still read in the shade.
    vec3 toEye = normalize(EYE - position);
    vec3 ambient = mix(GROUND, SKY, normal.y * 0.5 + 0.5) * (0.88 + 0.15 * dot(normal, toEye));
    // Warm colours keep some of the sun in the shade, where blue light alone would turn yellow to olive.
    vec3 kept = SUN * vec3(0.6, 0.2, 0.0) * max(albedo.r - albedo.b, 0.0);
    shaded *= mix(ambient + kept, vec3(1.0), glow);
    sunlight = albedo.rgb * (SUN - kept) * (clamp(dot(normal, TO_SUN) * 1.2, 0.0, 1.1) * (1.0 - glow));
    lift = position.y * 0.2 + 0.86 + abs(normal.y) + glow;
#endif
    shaded += EMISSION;
    facing = normal;
    shadowPlace = (matrices[1] * vec4(position + normal * NORMAL_OFFSET, 1.0)).xyz;
    tile = position.xz / (2.0 * TILE_SIZE) + 0.25;
    fog = (position.y - FOG_START) / (FOG_END - FOG_START);
    alpha = albedo.a * mix(FADE.x, FADE.y, uv.y);
    picture = vec2(uv.x, 1.0 - uv.y);
}
)";

// Without a shadow the sun counts in full. The repeated squaring raises the shine to the 8th power
// for a wide sheen and to the 64th for a small spot. The lift of an upright face without glow is
// 0.86 at height 0 and reaches 1 at height 0.7. Fog is mixed in after tiles and gloss, so that it
// covers them too.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D sprite;
uniform highp sampler2DShadow shadowMap;
VARYINGS(in)
out vec4 result;

void main() {
    vec3 color = shaded;
    float sun = 1.0;
#ifdef SHADOWED
#ifdef FILTERED
    vec3 reach = vec3(FILTER, 0.0);
    sun = 0.5 * (texture(shadowMap, shadowPlace + reach) + texture(shadowMap, shadowPlace - reach));
#else
    sun = texture(shadowMap, shadowPlace);
#endif
#endif
#ifdef LIT
    color += sunlight * sun;
#ifndef FOGGED
    // Upright faces darken towards the floor, which sets things down on it.
    color *= clamp(lift, 0.86, 1.0);
#endif
#endif
#ifdef TILED
    vec2 wave = clamp((abs(fract(tile) - 0.5) - 0.25) * (TILE_SIZE * 70.0), -1.0, 1.0);
    color *= 1.0 - TILE_CONTRAST * (0.5 + 0.5 * wave.x * wave.y);
#endif
#ifdef GLOSSY
    vec3 normal = normalize(facing);
    float edge = 1.0 - clamp(dot(normal, VIEW), 0.0, 1.0);
    float shine = max(dot(normal, HIGHLIGHT), 0.0);
    shine *= shine; shine *= shine; shine *= shine;
    float spot = shine * shine; spot *= spot; spot *= spot;
    color += RIM.rgb * (RIM.a * edge * edge * 1.6) + GLOSS * (0.55 + 0.45 * sun) * (0.7 * spot + 0.1 * shine);
    // A gloss mirrors the sky above and the ground below, which gives even a black surface its shape.
    vec3 mirrored = reflect(-VIEW, normal);
    color += GLOSS * mix(GROUND, SKY, clamp(mirrored.y * 0.5 + 0.5, 0.0, 1.0)) * (0.06 + 0.3 * edge * edge);
#endif
#ifdef FOGGED
    color = mix(color, FOG_COLOR, clamp(fog, 0.0, 1.0));
#endif
#ifdef BLENDED
    result = vec4(color, alpha);
#else
    result = vec4(color, 1.0);
#endif
#ifdef TEXTURED
    result *= texture(sprite, picture);
#endif
}
)";

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

SurfaceShaders::Variant::Variant(std::string_view defines)
    : program(VertexShader, FragmentShader, defines),
      matrices(program.Uniform("matrices")),
      values(program.Uniform("values")) {
    // glUniform writes to the program in use, so this one has to be current first. The sprite's
    // sampler needs no such line, since samplers start at unit 0.
    program.Use();
    glUniform1i(program.Uniform("shadowMap"), 1);
}

void SurfaceShaders::Use(const Batch& batch, const View& view) {
    const Surface& surface = batch.surface;
    // An unlit surface has no sunlight for a shadow to take away, so it skips the lookup.
    const bool isShadowed = surface.isLit && surface.receivesShadows && view.shadow;
    const std::array<bool, FeatureCount> features{surface.isLit,
                                                  isShadowed,
                                                  isShadowed && view.filtersShadows,
                                                  surface.gloss > 0 || surface.rim.a > 0,
                                                  surface.fogHeights.x != surface.fogHeights.y,
                                                  surface.tileSize > 0,
                                                  surface.blend != Blend::Opaque,
                                                  batch.sprite != nullptr};
    std::size_t key = 0;
    for (const bool isOn : features) {
        // The first feature becomes the highest bit: lit and shadowed alone give 128 + 64 = 192,
        // lit and textured 128 + 1 = 129. Eight features thus stay below the 256 places of the
        // array.
        key = key * 2 + isOn;
    }
    if (!_variants[key]) {
        std::string defines(Values);
        for (std::size_t i = 0; i < FeatureCount; ++i) {
            defines += features[i] ? fmt::format("#define {}\n", FeatureNames[i]) : "";
        }
        _variants[key] = std::make_unique<Variant>(defines);
    }

    // The identity only fills the slot: without a shadow, no pixel reads the position that it
    // yields.
    const std::array matrices{view.viewProjection, view.shadow ? view.shadow->toTexture : Mat4(1)};
    // Thirteen vectors, as many as the shader declares. The highlight and the direction back to
    // the eye are fixed to the camera, so its rotation takes them into the world, where the
    // normals are.
    const std::array values{
        ToVector(batch.color),
        Vec4(view.toSun, view.shadow ? view.shadow->texelSize * NormalOffset : 0),
        ToVector(view.light.sun),
        ToVector(view.light.sky),
        ToVector(view.light.ground),
        Vec4(view.eye, surface.gloss),
        ToVector(surface.rim),
        ToVector(surface.emission),
        ToVector(surface.fogColor),
        Vec4(surface.fogHeights, surface.fade),
        Vec4(surface.tileSize, surface.tileContrast, view.shadow ? view.shadow->texelStep * FilterRadius : Vec2(0)),
        Vec4(view.eyeRotation * Highlight, 0),
        Vec4(view.eyeRotation * Back, 0),
    };
    const Variant& variant = *_variants[key];
    variant.program.Use();
    glUniformMatrix4fv(variant.matrices, matrices.size(), GL_FALSE, &matrices[0][0][0]);
    glUniform4fv(variant.values, values.size(), &values[0][0]);
}

} // namespace Host
