/*
 * Turns the renderers that are not merged into batches for one frame. Collect culls them, numbers
 * their looks and notes the shadow casters; after the sort, WriteItems writes the triangles and
 * opens a batch where the look changes. The casters' triangles follow in the same buffer. The
 * returned list is the batcher's own, and the next Prepare overwrites it.
 */
#include "host/render/gl/Batcher.h"

#include "host/render/Renderer.h"
#include "host/render/Stage.h"

namespace Host {

const DrawList& Batcher::Prepare(const Stage& stage, const View& view) {
    _looks.clear();
    _items.clear();
    _casters.clear();
    for (const Renderer* renderer : stage.Renderers()) {
        if (!renderer->IsMerged()) {
            Collect(*renderer, view);
        }
    }
    // Opaque items come first, by look and then from near to far. Blended ones have 0 in place of
    // their look, since grouping them would upset their back-to-front order. The sequence settles
    // ties, as this sort is not stable.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tuple(item.isBlended, item.order, item.isBlended ? 0 : item.look, item.depth, item.sequence);
    });

    _writer.Clear();
    _writer.eye = view.eyeRotation;
    WriteItems();

    const std::uint32_t first = _writer.IndexCount();
    for (const Renderer* caster : _casters) {
        caster->WriteShadow(_writer);
    }
    _list.casters = {first, _writer.IndexCount() - first};

    _list.buffer.SetVertices(_writer.vertices, GL_STREAM_DRAW);
    _list.buffer.SetIndices(_writer.indices);
    return _list;
}

void Batcher::Collect(const Renderer& renderer, const View& view) {
    const Extent extent = renderer.WorldExtent();
    if (extent.IsEmpty()) {
        return;
    }
    const Look look{renderer.GetSurface(), renderer.GetSprite()};
    const bool isOpaque = look.surface.blend == Blend::Opaque;
    // Tested before the frustum, because a thing out of view can still cast a shadow into it.
    if (isOpaque && renderer.CastsShadows() && view.shadow && view.shadow->Catches(extent)) {
        _casters.push_back(&renderer);
    }
    if (!view.frustum.Meets(extent)) {
        return;
    }

    const auto index = static_cast<std::size_t>(std::ranges::find(_looks, look) - _looks.begin());
    if (index == _looks.size()) {
        _looks.push_back(look);
    }
    const bool isBlended = !isOpaque;
    // Squared is enough for sorting: blended things at distances 2 and 3 get -4 and -9, so the
    // farther one is drawn first.
    const float depth = SqrLength(extent.Center() - view.eye);
    _items.push_back(
        {&renderer, index, isBlended, isBlended ? renderer.SortOrder() : 0, isBlended ? -depth : depth, _items.size()});
}

void Batcher::WriteItems() {
    _list.opaque.clear();
    _list.blended.clear();
    // No look has this index, so the first item always opens a batch and back() below is valid.
    std::size_t current = _looks.size();
    for (const Item& item : _items) {
        std::vector<Batch>& batches = item.isBlended ? _list.blended : _list.opaque;
        if (std::exchange(current, item.look) != item.look) {
            batches.push_back({_looks[current].surface, White, _looks[current].sprite, {_writer.IndexCount(), 0}});
        }
        _writer.tint = item.renderer->CurrentMaterial().MainColor();
        item.renderer->Write(_writer);
        // Grows with each item of the same look: two quads give a count of 6, then 12.
        batches.back().range.count = _writer.IndexCount() - batches.back().range.first;
    }
}

} // namespace Host
