#pragma once

#include "host/base/Ref.h"
#include "host/render/gl/DrawList.h"
#include "host/render/gl/View.h"

namespace Host {

class MeshRenderer;
class Stage;

/// The static renderers, merged into one buffer of vertices. A frame only picks the indices of the pieces in view, so
/// each material takes one draw call, and a renderer that leaves costs nothing.
class Scenery {
public:
    const DrawList& Prepare(const Stage& stage, const View& view);

private:
    /// A renderer's triangles, or a few of them that lie together.
    struct Piece {
        Ref<const MeshRenderer> renderer;
        Extent extent;
        IndexRange range;
    };

    struct Group {
        const Material* material;
        bool receivesShadows;
        std::vector<Piece> pieces;
    };

    void Merge(const Stage& stage);
    Group& GroupOf(const MeshRenderer& renderer);
    void Split(const MeshRenderer& renderer, std::uint32_t firstIndex, std::vector<Piece>& pieces) const;
    template <class Test>
    IndexRange Pick(const std::vector<Piece>& pieces, const Test& isWanted);

    int _version = 0;
    GeometryWriter _merged;
    std::vector<Group> _groups;
    std::vector<Piece> _casters;
    std::vector<std::uint32_t> _picked;
    DrawList _list;
};

} // namespace Host
