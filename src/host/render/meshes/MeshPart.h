#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/render/MeshData.h"

namespace Host {

class Fields;
class Mesh;

/// How finely parts are cut into triangles.
struct Fineness {
    /// How much larger than authored they are shown.
    float scale = 1;
    /// For shadows: fewer sides, no rounded edges, and nothing tiny.
    bool isCoarse = false;
};

/// One entry of an authored mesh: a primitive or a group, with its place, its colour and its copies.
class MeshPart {
public:
    void Describe(Fields& fields);

    static MeshData Build(std::span<const MeshPart> parts, const Fineness& fineness);

private:
    enum class Shape { None, Box, Capsule, Dome, Cone, Torus, Lathe, Outline, Quad, Disc, Group, Mesh };

    struct Repeat {
        void Describe(Fields& fields);

        int count = 1;
        Vec3 step = Zero;
        Vec3 turn = Zero;
    };

    struct Placed {
        std::shared_ptr<const MeshData> shape;
        Mat4 matrix;
    };

    void DescribeShape(Fields& fields);
    void DescribeEnds(Fields& fields);
    void Collect(std::vector<Placed>& shapes, const Fineness& outer) const;
    std::shared_ptr<const MeshData> PaintedShape(const Fineness& fineness) const;
    MeshData BuildShape(const Fineness& fineness) const;
    void Paint(MeshData& shape) const;

    Shape _shape = Shape::None;
    Vec3 _boxSize = One;
    /// The radius and the height, or what else the shape's one or two numbers are.
    Vec2 _size{0};
    float _topRadius = 0;
    float _round = 0;
    float _arc = 360;
    float _depth = 0.1f;
    std::optional<int> _sides;
    std::vector<Vec2> _points;
    std::vector<MeshPart> _parts;
    const Mesh* _mesh = nullptr;

    Vec3 _position = Zero;
    Quat _rotation = Identity;
    Vec3 _scale = One;
    Color _color = White;
    std::optional<Color> _topColor;
    float _glow = 0;
    glm::bvec3 _mirror{false};
    Repeat _repeat;
};

} // namespace Host
