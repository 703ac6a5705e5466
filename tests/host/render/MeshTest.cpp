/*
 * Builds meshes from their YAML descriptions and checks the geometry by numbers: the enclosed
 * volume, the extent and the count of triangles. Build spawns a renderer and returns its mesh, or
 * lets the FatalError of a faulty description through to the test.
 */
#include "host/render/MeshRenderer.h"
#include "support/HostTest.h"

namespace Host {
namespace {

using testing::HasSubstr;
using Testing::IsNear;

class MeshTest : public Testing::HostTest {
protected:
    static const Mesh& Build(const std::string& parts) {
        return *Spawn("MeshRenderer: {mesh: {parts: [" + parts + "]}}").Find<MeshRenderer>()->GetMesh();
    }

    /// Comes out right only for a closed surface whose triangles all face outwards.
    static float Volume(const MeshData& mesh) {
        // Adds up the signed tetrahedra between the origin and each triangle; one that faces
        // inwards counts negative. The shift by 3 cancels out over a closed surface but not over
        // one with a hole, so a gap changes the result.
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t at) { return mesh.vertices[mesh.indices[i + at]].position + Vec3(3); };
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }
};

TEST_F(MeshTest, PrimitivesAreClosedFaceOutwardsAndHaveTheirAuthoredSize) {
    // Volumes follow from the shapes. The capsule is a cylinder of 2 pi and a ball of 4 pi / 3,
    // together 10 pi / 3. The outline is a square of 4 less a notch of 1, times a depth of 2,
    // which gives 6. The sphere's negative scale turns its triangles around, so its volume is
    // positive only if they are turned back.
    const struct {
        const char* part;
        float volume;
        Vec3 corner;
    } cases[] = {
        {"{box: [1, 2, 3]}", 6, {0.5f, 1, 1.5f}},
        {"{box: [1, 2, 3], round: 0.05}", 6, {0.5f, 1, 1.5f}},
        {"{box: [1, 2, 3], round: 0.2}", 5.8f, {0.5f, 1, 1.5f}},
        {"{sphere: 1, scale: [1, 2, -1]}", 8 * Pi / 3, {1, 2, 1}},
        {"{dome: 1}", 2 * Pi / 3, {1, 1, 1}},
        {"{capsule: 1, from: [0, 0, 0], to: [2, 0, 0]}", 10 * Pi / 3, {3, 1, 1}},
        {"{cylinder: [1, 2], round: 0.05}", 2 * Pi, {1, 1, 1}},
        {"{cone: [1, 3]}", Pi, {1, 1.5f, 1}},
        {"{torus: [2, 1]}", 4 * Pi * Pi, {3, 1, 3}},
        {"{lathe: [[0, 0], [1, 0], [1, 2], [0, 2]]}", 2 * Pi, {1, 2, 1}},
        {"{outline: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2}", 6, {2, 2, 1}},
        {"{box: 1, position: [-2, 0, -1], mirror: xz}", 4, {2.5f, 0.5f, 1.5f}},
        {"{box: 1, position: [0, 0, 2], repeat: {count: 2, turn: [0, 90, 0], step: [0, 1, 0]}}", 2, {2.5f, 1.5f, 2.5f}},
        {"{parts: [{box: 1, position: [1, 0, 0]}], scale: 2}", 8, {3, 1, 1}},
    };
    for (const auto& [part, volume, corner] : cases) {
        const Mesh& mesh = Build(part);
        // Flat triangles cut into round shapes, so 5 percent is allowed here and 15 percent for
        // the coarse mesh.
        EXPECT_NEAR(Volume(mesh.Data()), volume, volume * 0.05f) << part;
        EXPECT_THAT(mesh.GetExtent().max, IsNear(corner, 0.03)) << part;
        EXPECT_NEAR(Volume(mesh.CoarseData()), volume, volume * 0.15f) << part;
    }
}

TEST_F(MeshTest, TrianglesFollowTheSizeThatIsShown) {
    const auto count = [](const char* part) { return Build(part).Data().indices.size(); };
    EXPECT_LT(count("{sphere: 0.1}") * 4, count("{sphere: 1}"));
    // A scale on the enclosing group counts like a smaller radius: 1 * 0.1 needs no more triangles
    // than 0.1.
    EXPECT_EQ(count("{parts: [{sphere: 1}], scale: 0.1}"), count("{sphere: 0.1}"));
}

TEST_F(MeshTest, FaultyPartsAreContentErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"{color: red}", "needs one of"},    {"{box: 1, sphere: 1}", "sphere"},      {"{box: 1, mirror: w}", "mirror"},
        {"{outline: [[0, 0]]}", "3 points"}, {"{cylinder: 1, sides: 2}", "3 sides"},
    };
    // Each message must name the cause, so that whoever wrote the content can find the mistake.
    for (const auto& [part, message] : cases) {
        const std::string parts = part;
        EXPECT_THAT([&] { Build(parts); }, testing::ThrowsMessage<FatalError>(HasSubstr(message))) << part;
    }
}

} // namespace
} // namespace Host
