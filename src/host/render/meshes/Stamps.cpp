/*
 * Keeps one mesh per stamp, built through Shapes on the first call and shared by reference
 * afterwards. As a static local, each is built just once, even if several threads ask at the same
 * time.
 */
#include "host/render/meshes/Stamps.h"

#include <array>

#include "host/render/meshes/Shapes.h"

namespace Host::Stamps {

const MeshData& Ball() {
    // Without height, the capsule is a ball of diameter 1.
    static const MeshData mesh = Shapes::Capsule(0.5f, 0, 10);
    return mesh;
}

const MeshData& SmallBall() {
    static const MeshData mesh = Shapes::Capsule(0.5f, 0, 7);
    return mesh;
}

const MeshData& Cube() {
    static const MeshData mesh = Shapes::Box(One);
    return mesh;
}

const MeshData& Soft() {
    static const MeshData mesh =
        Shapes::Rings(std::array{Vec2(0, 1), Vec2(0.15f, 0.85f), Vec2(0.36f, 0.22f), Vec2(0.5f, 0)}, 12);
    return mesh;
}

const MeshData& Disc() {
    static const MeshData mesh = Shapes::Rings(std::array{Vec2(0, 1), Vec2(0.5f, 1)}, 18);
    return mesh;
}

const MeshData& Star() {
    static const MeshData mesh = [] {
        constexpr float Waist = 0.3f;
        MeshData star = Shapes::Rings(std::array{Vec2(0, 1), Vec2(0.5f, 1)}, 8);
        // Vertices 0 to 7 all lie at the centre, where scaling changes nothing. On the rim, every
        // second one moves in from 0.5 to 0.15, which leaves four points.
        for (std::size_t i = 1; i < star.vertices.size(); i += 2) {
            star.vertices[i].position *= Waist;
        }
        return star;
    }();
    return mesh;
}

const MeshData& Ring() {
    static const MeshData mesh = Shapes::Rings(std::array{Vec2(0.36f, 0), Vec2(0.46f, 1), Vec2(0.5f, 1)}, 40);
    return mesh;
}

const MeshData& Spark() {
    static const MeshData mesh = Shapes::Rings(std::array{Vec2(0, 1), Vec2(0.5f, 0.8f)}, 4);
    return mesh;
}

} // namespace Host::Stamps
