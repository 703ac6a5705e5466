/*
 * Reads the description of a part and turns trees of parts into one mesh. Describe settles the
 * placement first and then exactly one shape. Build has the parts collect their shapes with a
 * matrix for every copy, and then appends them all; groups and rebuilt meshes call Build again for
 * their own parts. The fineness is handed down with the scales multiplied in, so that the number
 * of sides suits the final size.
 */
#include "host/render/meshes/MeshPart.h"

#include "host/content/Fields.h"
#include "host/render/Mesh.h"
#include "host/render/meshes/Shapes.h"

namespace Host {

namespace {

// An outline's error grows with the radius over the square of the sides, so the sides follow the radius's root.
constexpr float SidesAtUnitRadius = 22;
constexpr int FewestSides = 6;
constexpr int MostSides = 32;
constexpr float CoarseSidesAtUnitRadius = 14;
constexpr int FewestCoarseSides = 5;
constexpr int MostFacetedSides = 6;
/// A mesh that is scaled by less than this keeps its own triangles.
constexpr float SameFineness = 0.3f;
constexpr float TwoStepRounding = 0.15f;
/// A part that is smaller than this all round adds nothing to a shadow.
constexpr float SmallestCaster = 0.17f;

// A radius of 0.5 at scale 1 has a root of 0.707, which gives 2 * 8 = 16 sides, or 10 when coarse.
// A radius of 4 would give 44 and is held at 32. Fine counts are always even.
int SidesFor(float radius, const Fineness& fineness) {
    const float root = std::sqrt(radius * fineness.scale);
    if (fineness.isCoarse) {
        return Clamp(RoundToInt(root * CoarseSidesAtUnitRadius), FewestCoarseSides, MostSides);
    }
    return Clamp(2 * RoundToInt(root * SidesAtUnitRadius / 2), FewestSides, MostSides);
}

// Signs are ignored, so a negative scale counts by its size.
float Largest(const Vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

void MeshPart::Repeat::Describe(Fields& fields) {
    fields.Required("count", count);
    fields.Optional("step", step);
    fields.Optional("turn", turn);
}

void MeshPart::Describe(Fields& fields) {
    fields.Optional("position", _position);
    fields.Optional("rotation", _rotation);
    fields.Optional("scale", _scale);
    fields.Optional("color", _color);
    fields.Optional("topColor", _topColor);
    fields.Optional("glow", _glow);
    fields.Optional("round", _round);
    fields.Optional("repeat", _repeat);
    fields.Optional("sides", _sides);
    if (_sides && *_sides < 3) {
        fields.Fail("a part has 3 sides or more");
    }

    std::string axes;
    fields.Optional("mirror", axes);
    for (const char axis : axes) {
        if (axis < 'x' || axis > 'z') {
            fields.Fail("mirror takes the letters x, y and z");
        }
        _mirror[axis - 'x'] = true;
    }
    // The ends of a shape build on the position and rotation, so those must have been read by now.
    DescribeShape(fields);
}

void MeshPart::DescribeShape(Fields& fields) {
    const auto is = [&](std::string_view name, Shape shape, auto& field) {
        // The first name found wins, and once a shape is set the later names are not even looked
        // up. That is why a valid lathe can fall through to the tests after it without harm.
        if (_shape != Shape::None || !fields.Optional(name, field)) {
            return false;
        }
        _shape = shape;
        return true;
    };
    is("box", Shape::Box, _boxSize);
    is("sphere", Shape::Capsule, _size.x);
    is("dome", Shape::Dome, _size.x);
    is("quad", Shape::Quad, _size);
    is("disc", Shape::Disc, _size.x);
    is("parts", Shape::Group, _parts);
    if (is("capsule", Shape::Capsule, _size)) {
        DescribeEnds(fields);
    } else if (is("cylinder", Shape::Cone, _size)) {
        _topRadius = _size.x;
        DescribeEnds(fields);
    } else if (is("cone", Shape::Cone, _size)) {
        fields.Optional("top", _topRadius);
        DescribeEnds(fields);
    } else if (is("torus", Shape::Torus, _size)) {
        fields.Optional("arc", _arc);
    } else if (is("lathe", Shape::Lathe, _points) && _points.size() < 2) {
        fields.Fail("a lathe needs 2 points or more");
    } else if (is("mesh", Shape::Mesh, _mesh) && !_mesh) {
        // A mesh that is named but absent becomes a group without parts, which draws nothing.
        _shape = Shape::Group;
    } else if (is("outline", Shape::Outline, _points)) {
        fields.Optional("depth", _depth);
        if (_points.size() < 3) {
            fields.Fail("an outline needs 3 points or more");
        }
    }
    if (_shape == Shape::None) {
        fields.Fail(
            "a part needs one of box, sphere, dome, capsule, cylinder, cone, torus, lathe, outline, quad, "
            "disc, parts and mesh");
    }
}

void MeshPart::DescribeEnds(Fields& fields) {
    Vec3 from;
    if (fields.Optional("from", from)) {
        Vec3 to;
        fields.Required("to", to);
        // The ends of a capsule are the centres of its caps: from height 0 to 2 with a radius of
        // 0.5, the whole is 2 + 1 = 3 high. The radius must therefore be read before this.
        _size.y = Distance(from, to) + (_shape == Shape::Capsule ? 2 * _size.x : 0);
        // The ends are given in the part's own frame, so the midpoint needs the rotation as it was
        // before the next line changes it.
        _position += _rotation * ((from + to) / 2.0f);
        _rotation *= FromToRotation(Up, to - from);
    }
}

MeshData MeshPart::Build(std::span<const MeshPart> parts, const Fineness& fineness) {
    // Large meshes are counted before they are filled: growing them costs more than making their shapes.
    std::vector<Placed> shapes;
    for (const MeshPart& part : parts) {
        part.Collect(shapes, fineness);
    }
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const Placed& placed : shapes) {
        vertexCount += placed.shape->vertices.size();
        indexCount += placed.shape->indices.size();
    }

    MeshData mesh;
    mesh.vertices.reserve(vertexCount);
    mesh.indices.reserve(indexCount);
    for (const Placed& placed : shapes) {
        mesh.Append(*placed.shape, placed.matrix);
    }
    return mesh;
}

void MeshPart::Collect(std::vector<Placed>& shapes, const Fineness& outer) const {
    const Fineness fineness{outer.scale * Largest(_scale), outer.isCoarse};
    const auto shape = PaintedShape(fineness);
    // Only coarse shapes are dropped: one that is 0.1 across at a scale of 1.5 measures 0.15 and
    // goes.
    if (fineness.isCoarse && Largest(shape->Measure().HalfSize()) * 2 * fineness.scale < SmallestCaster) {
        return;
    }

    const std::size_t first = shapes.size();
    for (int i = 0; i < _repeat.count; ++i) {
        const auto times = static_cast<float>(i);
        // The repeat acts outside the part's own placement, so copies turn about the parent's
        // origin: a part at x = 1 with a turn of 90 degrees about y and a count of 4 forms a ring.
        // The first copy stays in place.
        shapes.push_back({shape, Compose(_repeat.step * times, Euler(_repeat.turn * times), One) *
                                     Compose(_position, _rotation, _scale)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        Mat4 flip(1);
        flip[axis][axis] = -1;
        // The end is taken before the list grows, so new copies are not flipped again along the
        // same axis. The next axis does flip them: mirroring one part in x and z gives 2 and then
        // 4.
        for (std::size_t i = first, end = shapes.size(); _mirror[axis] && i < end; ++i) {
            shapes.push_back({shape, flip * shapes[i].matrix});
        }
    }
}

std::shared_ptr<const MeshData> MeshPart::PaintedShape(const Fineness& fineness) const {
    const bool isPainted = _color != White || _topColor || _glow > 0;
    // Scales between 0.7 and 1.3 are near enough for the mesh's ready-made triangles; paint needs
    // a copy of its own to write to.
    if (_shape == Shape::Mesh && !isPainted && std::abs(fineness.scale - 1) < SameFineness) {
        // Borrowed, not owned: a level names the same few meshes hundreds of times.
        return {std::shared_ptr<void>(), fineness.isCoarse ? &_mesh->CoarseData() : &_mesh->Data()};
    }
    MeshData shape = BuildShape(fineness);
    // Flat faces come only with a side count that was asked for, not with one that was fitted to
    // the radius.
    if (_sides && *_sides <= MostFacetedSides && !fineness.isCoarse) {
        shape = Shapes::Faceted(shape);
    }
    if (isPainted) {
        Paint(shape);
    }
    return std::make_shared<MeshData>(std::move(shape));
}

MeshData MeshPart::BuildShape(const Fineness& fineness) const {
    const auto sides = [&](float radius) {
        const int fitting = SidesFor(radius, fineness);
        // A coarse shape may lower the count asked for but not raise it: 12 sides where 10 fit
        // become 10, while a fine shape keeps its 12.
        return _sides && fineness.isCoarse ? std::min(*_sides, fitting) : _sides.value_or(fitting);
    };
    const bool isWellRounded = _round * fineness.scale >= TwoStepRounding;
    // At scale 1 a coarse shape loses a rounding of 0.1; at scale 2 it measures 0.2 and stays,
    // though a box then gets one step instead of two.
    const float round = fineness.isCoarse && !isWellRounded ? 0 : _round;

    switch (_shape) {
    case Shape::Box:
        return round > 0 ? Shapes::RoundedBox(_boxSize, round, isWellRounded && !fineness.isCoarse ? 2 : 1)
                         : Shapes::Box(_boxSize);
    case Shape::Capsule:
        return Shapes::Capsule(_size.x, _size.y, sides(_size.x));
    case Shape::Dome:
        return Shapes::Dome(_size.x, sides(_size.x));
    case Shape::Cone:
        return Shapes::Cone(_size.x, _topRadius, _size.y, round, sides(std::max(_size.x, _topRadius)));
    case Shape::Torus:
        return Shapes::Torus(_size.x, _size.y, _arc, sides(_size.x + _size.y), SidesFor(_size.y, fineness));
    case Shape::Lathe:
        return Shapes::Lathe(_points, sides(std::ranges::max(_points, {}, [](const Vec2& p) { return p.x; }).x));
    case Shape::Outline:
        return Shapes::Extrusion(_points, _depth);
    case Shape::Quad:
        return Shapes::Quad(_size);
    case Shape::Disc:
        // The doubled radius buys a smoother rim: 22 sides instead of 16 for a fine disc of radius
        // 0.5.
        return Shapes::Rings(std::array{Vec2(0, 1), Vec2(_size.x, 1)}, sides(2 * _size.x));
    case Shape::Mesh:
        // Built again from its parts, so that the sides suit the new scale.
        return Build(_mesh->_parts, fineness);
    default:
        return Build(_parts, fineness);
    }
}

void MeshPart::Paint(MeshData& shape) const {
    const Extent extent = shape.Measure();
    // A flat shape has no height, and the lower bound keeps the division below from being by zero;
    // it takes the bottom colour.
    const float height = std::max(extent.max.y - extent.min.y, TinyLength);
    for (MeshVertex& vertex : shape.vertices) {
        const float rise = (vertex.position.y - extent.min.y) / height;
        // Multiplying keeps the colours of nested parts, so a group tints what is inside it.
        // Halfway up, the two colours mix evenly.
        vertex.color = vertex.color * Lerp(_color, _topColor.value_or(_color), rise);
        vertex.glow = std::max(vertex.glow, _glow);
    }
}

} // namespace Host
