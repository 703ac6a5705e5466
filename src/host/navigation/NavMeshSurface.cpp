/*
 * Owns the baked mesh and lends it to the run's Crowd while the surface is enabled. A mesh built
 * while it is disabled is kept until OnEnable() hands it over.
 */
#include "host/navigation/NavMeshSurface.h"

#include "host/engine/PerRun.h"
#include "host/navigation/Crowd.h"

namespace Host {

void NavMeshSurface::Describe(Fields& fields) {
    _settings.Describe(fields);
}

void NavMeshSurface::BuildNavMesh() {
    // The old mesh must live to the end of this method: the crowd and its walkers point into it
    // until SetMesh() has moved them to the new one.
    const auto previous = std::exchange(_mesh, std::make_unique<NavMesh>(_settings));
    if (IsActiveAndEnabled()) {
        PerRun<Crowd>().SetMesh(_mesh.get());
    }
}

void NavMeshSurface::OnEnable() {
    if (_mesh) {
        PerRun<Crowd>().SetMesh(_mesh.get());
    }
}

void NavMeshSurface::OnDisable() {
    // Another surface may have set its own mesh since, and that one must stay.
    if (Crowd& crowd = PerRun<Crowd>(); crowd.Mesh() == _mesh.get()) {
        crowd.SetMesh(nullptr);
    }
}

} // namespace Host
