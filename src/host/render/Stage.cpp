/*
 * Keeps the enabled renderers in a list and each one's index in its _slot, so that Remove needs no
 * search.
 */
#include "host/render/Stage.h"

#include "host/engine/PerRun.h"
#include "host/render/Renderer.h"

namespace Host {

void Stage::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
    // The last renderer moves into the gap, so the list keeps no order. Removing the last one
    // itself works too.
    _renderers.back()->_slot = renderer._slot;
    _renderers[renderer._slot] = _renderers.back();
    _renderers.pop_back();
}

void AddOverlay(OverlayFactory factory) {
    PerRun<Stage>().overlays.push_back(std::move(factory));
}

} // namespace Host
