#pragma once

#include "host/navigation/NavMesh.h"
#include "host/scene/Component.h"

namespace Host {

/// Bakes and keeps the mesh that the agents walk on. Its fields are those of NavMeshSettings.
class NavMeshSurface final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Bakes from the scene as it stands, before it returns. Agents that are already enabled join the new mesh.
    void BuildNavMesh();

    const NavMeshSettings& Settings() const { return _settings; }

private:
    void OnEnable() override;
    void OnDisable() override;

    NavMeshSettings _settings;
    std::unique_ptr<NavMesh> _mesh;
};

} // namespace Host
