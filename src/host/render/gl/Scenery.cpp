/*
 * Merges the renderers that allow it into one vertex buffer and picks from it, for each frame, the
 * triangles that are wanted. Merge runs when the stage's sceneryVersion has changed; it cuts the
 * triangles into small pieces with their own extents, grouped by material for the eye and in one
 * list for shadows. Prepare tests these pieces and uploads just the indices of those that pass,
 * while the vertices stay as they are.
 */
#include "host/render/gl/Scenery.h"

#include "host/render/MeshRenderer.h"
#include "host/render/Stage.h"

namespace Host {

namespace {

// A multiple of 3, so that no triangle is torn between two pieces. Smaller pieces cull more
// closely but take more tests.
constexpr std::uint32_t IndicesPerPiece = 3 * 48;
/// A larger mesh is most likely one level's own, and assets last for the whole run.
constexpr std::size_t LargestKeptMesh = 1500;

} // namespace

const DrawList& Scenery::Prepare(const Stage& stage, const View& view) {
    if (std::exchange(_version, stage.sceneryVersion) != stage.sceneryVersion) {
        Merge(stage);
    }

    _picked.clear();
    _list.opaque.clear();
    for (const Group& group : _groups) {
        const IndexRange range = Pick(group.pieces, [&](const Extent& extent) { return view.frustum.Meets(extent); });
        if (range.count > 0) {
            // Read anew each frame, so a change to the material's colour or surface shows without
            // a merge.
            Surface surface = group.material->GetSurface();
            surface.receivesShadows &= group.receivesShadows;
            _list.opaque.push_back({surface, group.material->MainColor(), nullptr, range});
        }
    }
    // Without a shadow view no piece passes and the range is empty. The casters' indices follow
    // the opaque ones in _picked, so both must be picked before the upload.
    _list.casters = Pick(_casters, [&](const Extent& extent) { return view.shadow && view.shadow->Catches(extent); });
    _list.buffer.SetIndices(_picked);
    return _list;
}

void Scenery::Merge(const Stage& stage) {
    _merged.Clear();
    _groups.clear();
    _casters.clear();
    std::vector<MeshRenderer*> renderers;
    std::vector<const Mesh*> largeMeshes;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (Renderer* each : stage.Renderers()) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(each); renderer && renderer->CanBeMerged()) {
            renderers.push_back(renderer);
            const Mesh& mesh = *renderer->GetMesh();
            vertexCount += mesh.Data().vertices.size() + mesh.CoarseData().vertices.size();
            indexCount += mesh.Data().indices.size() + mesh.CoarseData().indices.size();
            if (mesh.Data().vertices.size() > LargestKeptMesh) {
                largeMeshes.push_back(&mesh);
            }
        }
    }
    // The first pass counts so that the arrays can grow in one step. The counts need not be exact,
    // as a reserve only sets the capacity.
    _merged.vertices.reserve(vertexCount);
    _merged.indices.reserve(indexCount);

    for (MeshRenderer* renderer : renderers) {
        std::uint32_t first = _merged.IndexCount();
        renderer->Write(_merged);
        // What Write appended runs from first to the end, so the split has to come before anything
        // else is written.
        Split(*renderer, first, GroupOf(*renderer).pieces);
        if (renderer->CastsShadows()) {
            first = _merged.IndexCount();
            renderer->WriteShadow(_merged);
            Split(*renderer, first, _casters);
        }
        renderer->MarkMerged();
    }
    // Only after the loop above, since several renderers can share a mesh and each has to read it.
    // Such a mesh is listed once for each of them.
    for (const Mesh* mesh : largeMeshes) {
        mesh->ReleaseData();
    }
    // The vertices change only with a merge. _merged keeps its copy, because Pick takes the
    // indices from it in each frame.
    _list.buffer.SetVertices(_merged.vertices, GL_STATIC_DRAW);

    // The camera looks down: what is higher hides what is lower, whose pixels then need no shading.
    const auto meanHeight = [](const Group& group) {
        float sum = 0;
        for (const Piece& piece : group.pieces) {
            sum += piece.extent.Center().y;
        }
        // Pieces centred at heights 2 and 4 give 3. The check for an empty group avoids 0 / 0, a
        // NaN that would spoil the sort.
        return group.pieces.empty() ? 0 : sum / static_cast<float>(group.pieces.size());
    };
    std::ranges::stable_sort(_groups, std::greater{}, meanHeight);
    for (Group& group : _groups) {
        // Pick keeps this order, so within a group the pieces with the highest tops are drawn
        // first.
        std::ranges::stable_sort(group.pieces, std::greater{}, [](const Piece& piece) { return piece.extent.max.y; });
    }
}

// Finds the group with the same material object and shadow flag, or adds one. Use the reference at
// once: the next call may add a group and move the others.
Scenery::Group& Scenery::GroupOf(const MeshRenderer& renderer) {
    const auto found = std::ranges::find_if(_groups, [&renderer](const Group& group) {
        return group.material == &renderer.CurrentMaterial() && group.receivesShadows == renderer.ReceivesShadows();
    });
    return found != _groups.end()
               ? *found
               : _groups.emplace_back(Group{&renderer.CurrentMaterial(), renderer.ReceivesShadows(), {}});
}

void Scenery::Split(const MeshRenderer& renderer, std::uint32_t firstIndex, std::vector<Piece>& pieces) const {
    // 300 indices give pieces of 144, 144 and 12; a renderer that wrote nothing gives none.
    for (std::uint32_t first = firstIndex; first < _merged.IndexCount(); first += IndicesPerPiece) {
        Piece piece{&renderer, {}, {first, std::min(IndicesPerPiece, _merged.IndexCount() - first)}};
        // The extent covers just the vertices that this piece refers to, not the whole mesh.
        for (const std::uint32_t index : std::span(_merged.indices).subspan(first, piece.range.count)) {
            piece.extent.Add(_merged.vertices[index].position);
        }
        pieces.push_back(piece);
    }
}

// Appends the indices of the wanted pieces to _picked and returns their range there, not in
// _merged. The indices already count from the start of the merged vertices, so they are copied
// unchanged.
template <class Test>
IndexRange Scenery::Pick(const std::vector<Piece>& pieces, const Test& isWanted) {
    const auto first = static_cast<std::uint32_t>(_picked.size());
    for (const Piece& piece : pieces) {
        // A renderer that is gone or no longer merged drops out here without a new merge. Batcher
        // takes those whose IsMerged is false, so the two do not draw the same one.
        if (isWanted(piece.extent) && piece.renderer && piece.renderer->IsMerged()) {
            const auto indices = std::span(_merged.indices).subspan(piece.range.first, piece.range.count);
            _picked.insert(_picked.end(), indices.begin(), indices.end());
        }
    }
    return {first, static_cast<std::uint32_t>(_picked.size()) - first};
}

} // namespace Host
