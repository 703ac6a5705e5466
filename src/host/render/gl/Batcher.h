#pragma once

#include "host/render/gl/DrawList.h"
#include "host/render/gl/View.h"

namespace Host {

class Renderer;
class Stage;

/// Writes whatever is in view and not scenery into one buffer, anew for each frame. Colours go into the vertices, so
/// all that shares a Surface takes one draw call, whatever its meshes and tints.
class Batcher {
public:
    const DrawList& Prepare(const Stage& stage, const View& view);

private:
    struct Look {
        Surface surface;
        const Sprite* sprite;

        bool operator==(const Look&) const = default;
    };

    struct Item {
        const Renderer* renderer;
        std::size_t look;
        bool isBlended;
        int order;
        /// Negative for blended things, which go from far to near.
        float depth;
        std::size_t sequence;
    };

    void Collect(const Renderer& renderer, const View& view);
    void WriteItems();

    std::vector<Look> _looks;
    std::vector<Item> _items;
    std::vector<const Renderer*> _casters;
    GeometryWriter _writer;
    DrawList _list;
};

} // namespace Host
