/*
 * Builds triangle meshes for simple solids and flat figures from a few measurements. Round solids
 * describe their section as profile points and hand it to Revolve, which, like the rounded box,
 * the plain faces and the rings, lays out a sheet of vertices through AddGrid. The grid's quads
 * end in AddTriangle, which takes the winding from the vertex normals and drops triangles without
 * area. A builder therefore has to get its normals right, but may let rows or edges collapse to a
 * point. Each builder returns a new mesh by value and keeps nothing between calls.
 */
#include "host/render/meshes/Shapes.h"

#include <array>
#include <numeric>

namespace Host::Shapes {

namespace {

constexpr float QuarterTurn = Pi / 2;
/// Neighbouring faces are shaded as one surface while the cosine between them is above this.
constexpr float SmoothCosine = 0.72f;
// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float TinyArea = 1e-7f;

/// A point of a shape's section, as (radius, y), with the normal there.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Cross2(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// The direction between the points, turned a quarter clockwise. Going up a profile it points away
// from the axis: (1, 0) to (1, 2) gives (1, 0). Along a counter-clockwise polygon it points
// outwards.
Vec2 RightOf(const Vec2& from, const Vec2& to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// Blends the normals of faces that meet at less than about 44 degrees. At a sharper corner the
// first argument is returned unchanged, so the order of the two matters.
Vec2 Smoothed(const Vec2& normal, const Vec2& neighbour) {
    return Dot(normal, neighbour) > SmoothCosine ? Normalized(normal + neighbour) : normal;
}

std::uint32_t NextIndex(const MeshData& mesh) {
    return static_cast<std::uint32_t>(mesh.vertices.size());
}

/// Winds the triangle to face where its normals point, and leaves out one without area.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The three vertices must already be in the mesh, as both the area and the facing are read
    // from them.
    const auto& vertices = mesh.vertices;
    const Vec3 face = Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // Such triangles are expected: a grid row on the axis has all its vertices in one spot, and a
    // profile point doubled for a sharp edge makes a strip of no height.
    if (Length(face) < TinyArea) {
        return;
    }
    if (Dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must go around the quad, in either direction. When one side has shrunk to a point,
// one of the two triangles is dropped and the other still fills the shape.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

/// A sheet of vertices, whose last column is joined to its first when it is closed.
template <class VertexAt>
void AddGrid(MeshData& mesh, int rows, int columns, bool isClosed, const VertexAt& vertexAt) {
    // The first index is taken before any vertex is added, so a grid can join a mesh that already
    // has some. In a closed grid of 8 columns, column 8 wraps to 0; an open grid stops before the
    // wrap.
    const auto at = [first = NextIndex(mesh), columns](int row, int column) {
        return first + static_cast<std::uint32_t>(row * columns + column % columns);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.vertices.push_back(vertexAt(row, column));
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < (isClosed ? columns : columns - 1); ++column) {
            AddQuad(mesh, at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
        }
    }
}

// `across` and `along` are whole edges, not halves, and carry u and v.
void AddFace(MeshData& mesh, const Vec3& center, const Vec3& across, const Vec3& along, const Vec3& normal) {
    AddGrid(mesh, 2, 2, false, [&](int row, int column) {
        const Vec2 uv(column, row);
        return MeshVertex{center + across * (uv.x - 0.5f) + along * (uv.y - 0.5f), normal, uv};
    });
}

MeshData Revolve(std::span<const ProfilePoint> profile, int sides, float arc = 2 * Pi) {
    const bool isClosed = arc >= 2 * Pi;
    // The profile must not be empty, since both iterators are read at once. The lowest point gets
    // v = 0 and the highest v = 1, in whatever order they come.
    const auto [lowest, highest] =
        std::ranges::minmax_element(profile, {}, [](const ProfilePoint& point) { return point.position.y; });
    const float height = std::max(highest->position.y - lowest->position.y, TinyLength);

    MeshData mesh;
    // An open arc needs one more column for its far edge: 6 sides take 7 columns, while a full
    // turn takes 6 and joins the last to the first.
    AddGrid(mesh, static_cast<int>(profile.size()), isClosed ? sides : sides + 1, isClosed, [&](int row, int column) {
        const auto& [position, normal] = profile[static_cast<std::size_t>(row)];
        const float around = Fraction(column, sides);
        // Centres the arc on +z: halfway around, the angle is 0 and `spin` puts the whole radius
        // into z.
        const Vec2 turn = OnCircle((around - 0.5f) * arc);
        const auto spin = [&turn](const Vec2& v) { return Vec3(v.x * turn.y, v.y, v.x * turn.x); };
        return MeshVertex{spin(position), spin(normal), {around, (position.y - lowest->position.y) / height}};
    });
    return mesh;
}

// Adds steps + 1 points, both ends included, so `steps` must be above zero. Angle 0 points away
// from the axis and a quarter turn points up.
void AddArc(std::vector<ProfilePoint>& profile, const Vec2& center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(Lerp(from, to, Fraction(step, steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

// A quarter of a full circle's sides, but at least 2: 15 sides give 4 steps, 12 give 3 and 7 give
// 2.
int QuarterSteps(int sides) {
    return std::max(2, (sides + 1) / 4);
}

/// Cuts ears off a counter-clockwise polygon, and gives the triangles' corners.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon) {
    // The corners not yet cut off, in their order around the polygon. Each pass removes one, so 5
    // corners give 3 triangles.
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corners = [&left](std::size_t at) {
        return std::array{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<std::uint32_t, 3>& ear) {
        const Vec2 a = polygon[ear[0]];
        const Vec2 b = polygon[ear[1]];
        const Vec2 c = polygon[ear[2]];
        // An ear turns left at its middle corner and has no other remaining corner inside it or on
        // its edge. Corners that coincide with one of its own do not count against it.
        return Cross2(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2& p = polygon[other];
                   return p != a && p != b && p != c && Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 &&
                          Cross2(a - c, p - c) >= 0;
               });
    };

    std::vector<std::uint32_t> triangles;
    while (left.size() >= 3) {
        std::size_t at = 0;
        // The last corner is taken without a test when no earlier one is an ear, so each pass cuts
        // something and the loop ends.
        while (at + 1 < left.size() && !isEar(corners(at))) {
            ++at;
        }
        const auto ear = corners(at);
        triangles.insert(triangles.end(), ear.begin(), ear.end());
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return triangles;
}

} // namespace

// The faces share no vertices, which lets each corner carry three different flat normals.
MeshData Box(const Vec3& size) {
    constexpr std::size_t Faces = 6;
    MeshData mesh;
    mesh.vertices.reserve(4 * Faces);
    mesh.indices.reserve(6 * Faces);
    for (const float side : {-1.0f, 1.0f}) {
        AddFace(mesh, Right * size * side / 2.0f, Forward * size, Up * size, Right * side);
        AddFace(mesh, Up * size * side / 2.0f, Right * size, Forward * size, Up * side);
        AddFace(mesh, Forward * size * side / 2.0f, Right * size, Up * size, Forward * side);
    }
    return mesh;
}

MeshData RoundedBox(const Vec3& size, float radius, int steps) {
    // At half the shortest edge, the core has no extent left along that axis.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    const int perCorner = steps + 1;
    static constexpr std::array<Vec2, 4> Corners{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};

    // A ball whose eight parts are pulled apart to the corners.
    MeshData mesh;
    // Rows climb from the bottom pole to the top one. The equator and each border between quarters
    // appear twice, with equal normals but different corners, and the strips between the copies
    // become the flat sides and straight edges. With 3 steps, rows 3 and 4 both have a rise angle
    // of 0.
    AddGrid(mesh, 2 * perCorner, 4 * perCorner, true, [&](int row, int column) {
        const int half = row / perCorner;
        const int quarter = column / perCorner;
        const Vec2 rise = OnCircle((Fraction(row - half, steps) - 1) * QuarterTurn);
        const Vec2 turn = OnCircle(Fraction(column - quarter, steps) * QuarterTurn);
        const Vec3 normal(turn.x * rise.x, rise.y, turn.y * rise.x);
        const Vec3 corner = WithY(OnGround(Corners[static_cast<std::size_t>(quarter)]), half == 0 ? -1 : 1);
        const Vec3 position = corner * core + normal * radius;
        return MeshVertex{position, normal, {0, position.y / size.y + 0.5f}};
    });
    const auto stride = static_cast<std::uint32_t>(perCorner);
    // The grid leaves the bottom and top open. Each pole row holds one spot per quarter, a stride
    // apart, so with 3 steps the bottom quad uses vertices 0, 4, 8 and 12.
    for (const std::uint32_t pole : {0u, NextIndex(mesh) - 4 * stride}) {
        AddQuad(mesh, pole, pole + stride, pole + 2 * stride, pole + 3 * stride);
    }
    return mesh;
}

MeshData Capsule(float radius, float height, int sides) {
    const Vec2 capCenter(0, height / 2 - radius);
    std::vector<ProfilePoint> profile;
    // No points are needed for the straight wall: it is the strip between the two arcs. Radius 0.5
    // and height 3 put the cap centres at y = -1 and 1.
    if (capCenter.y > 0) {
        AddArc(profile, -capCenter, radius, -QuarterTurn, 0, QuarterSteps(sides));
        AddArc(profile, capCenter, radius, 0, QuarterTurn, QuarterSteps(sides));
    } else {
        AddArc(profile, Vec2(0), radius, -QuarterTurn, QuarterTurn, std::max(3, sides / 2));
    }
    return Revolve(profile, sides);
}

MeshData Dome(float radius, int sides) {
    // The rim appears here facing down and again as the arc's first point facing out, which keeps
    // its edge sharp. The base lies at y = 0.
    std::vector<ProfilePoint> profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, Vec2(0), radius, 0, QuarterTurn, QuarterSteps(sides));
    return Revolve(profile, sides);
}

MeshData Cone(float bottomRadius, float topRadius, float height, float round, int sides) {
    const Vec2 bottom(bottomRadius, -height / 2);
    const Vec2 top(topRadius, height / 2);
    const Vec2 side = RightOf(bottom, top);
    const Vec2 rising = Normalized(top - bottom);
    // The limits keep a bevel from crossing the axis or meeting the one at the other end.
    const float bottomBevel = std::min({round, bottomRadius, height / 2});
    const float topBevel = std::min({round, topRadius, height / 2});
    // Each bevel is a single strip whose normals turn from the flat end to the wall, so it is
    // shaded as round. With `round` at 0 its two points coincide, the strip vanishes and the edge
    // is sharp.
    return Revolve(std::array<ProfilePoint, 6>{{{{0, bottom.y}, {0, -1}},
                                                {bottom - Vec2(bottomBevel, 0), {0, -1}},
                                                {bottom + rising * bottomBevel, side},
                                                {top - rising * topBevel, side},
                                                {top - Vec2(topBevel, 0), {0, 1}},
                                                {{0, top.y}, {0, 1}}}},
                   sides);
}

MeshData Torus(float radius, float tubeRadius, float arc, int sides, int tubeSides) {
    std::vector<ProfilePoint> profile;
    // The last point repeats the first, which closes the tube without joining rows.
    AddArc(profile, {radius, 0}, tubeRadius, 0, 2 * Pi, tubeSides);
    if (arc >= 360) {
        return Revolve(profile, sides);
    }
    // `sides` is meant for a whole ring: 24 of them over 90 degrees leave 6. The arc is in degrees
    // here and in radians for Revolve.
    MeshData mesh = Revolve(profile, std::max(2, RoundToInt(static_cast<float>(sides) * arc / 360)), arc * DegToRad);
    // A capsule without height is a ball; one at each end closes the open tube.
    const MeshData cap = Capsule(tubeRadius, 0, tubeSides);
    for (const float end : {-arc / 2, arc / 2}) {
        mesh.Append(cap, Compose(AngleAxis(end, Up) * Forward * radius, Identity, One));
    }
    return mesh;
}

MeshData Lathe(std::span<const Vec2> profile, int sides) {
    // Needs at least two points, as a normal belongs to the edge between neighbours.
    const auto normalOf = [profile](std::size_t edge) { return RightOf(profile[edge], profile[edge + 1]); };
    std::vector<ProfilePoint> points{{profile.front(), normalOf(0)}};
    for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
        const Vec2 before = normalOf(i - 1);
        const Vec2 after = normalOf(i);
        points.push_back({profile[i], Smoothed(before, after)});
        // A sharp corner gets a second point, so the edges on either side keep their own normals.
        // The test must stay the exact opposite of the one in Smoothed.
        if (Dot(before, after) <= SmoothCosine) {
            points.push_back({profile[i], after});
        }
    }
    points.push_back({profile.back(), normalOf(profile.size() - 2)});
    return Revolve(points, sides);
}

MeshData Extrusion(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    const std::size_t count = polygon.size();
    const auto corner = [&](std::size_t i) { return polygon[i % count]; };
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        area += Cross2(corner(i), corner(i + 1));
    }
    // The sum is twice the signed area, negative for a clockwise outline. Triangulate and RightOf
    // both rely on counter-clockwise order.
    if (area < 0) {
        std::ranges::reverse(polygon);
    }

    MeshData mesh;
    const std::vector<std::uint32_t> triangles = Triangulate(polygon);
    for (const float side : {-1.0f, 1.0f}) {
        const std::uint32_t first = NextIndex(mesh);
        for (const Vec2& point : polygon) {
            mesh.vertices.push_back({Vec3(point, side * depth / 2), Forward * side});
        }
        // Both ends use the same triangles; AddTriangle flips them on the side that faces the
        // other way.
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            AddTriangle(mesh, first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
        }
    }
    const auto normalOf = [&](std::size_t edge) { return RightOf(corner(edge), corner(edge + 1)); };
    for (std::size_t edge = 0; edge < count; ++edge) {
        AddGrid(mesh, 2, 2, false, [&](int row, int column) {
            // Each edge has its own four vertices, blended with the edge before at column 0 and
            // the one after at column 1. Adding `count` keeps the unsigned index from going below
            // zero at edge 0.
            const Vec2 normal = Smoothed(normalOf(edge), normalOf(column == 0 ? edge + count - 1 : edge + 1));
            const Vec2 point = corner(column == 0 ? edge : edge + 1);
            return MeshVertex{Vec3(point, row == 0 ? -depth / 2 : depth / 2), Vec3(normal, 0)};
        });
    }
    return mesh;
}

MeshData Quad(const Vec2& size) {
    MeshData mesh;
    AddFace(mesh, Zero, Right * size.x, Forward * size.y, Up);
    return mesh;
}

MeshData Rings(std::span<const Vec2> rings, int sides) {
    MeshData mesh;
    // Rings go from the inside out, and the last radius must not be zero because v is divided by
    // it.
    AddGrid(mesh, static_cast<int>(rings.size()), sides, true, [&](int row, int column) {
        const Vec2& ring = rings[static_cast<std::size_t>(row)];
        const float around = Fraction(column, sides);
        return MeshVertex{OnGround(OnCircle(around * 2 * Pi) * ring.x),
                          Up,
                          {around, ring.x / rings.back().x},
                          White.WithAlpha(ring.y)};
    });
    return mesh;
}

MeshData Faceted(const MeshData& mesh) {
    MeshData faceted;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                 mesh.vertices[mesh.indices[i + 2]]};
        // The normal follows the winding, and the triangle must have an area for it to exist.
        const Vec3 face = Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        for (MeshVertex corner : corners) {
            corner.normal = glm::normalize(face);
            // Read before the vertex is added, so that it is that vertex's own index.
            faceted.indices.push_back(NextIndex(faceted));
            faceted.vertices.push_back(corner);
        }
    }
    return faceted;
}

} // namespace Host::Shapes
