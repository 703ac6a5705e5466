#pragma once

#include "host/scene/Component.h"

namespace Host {

/// An upright cylinder that the agents go round while it is enabled, for something that moves and so is not baked into
/// the mesh. Its radius grows with its object's scale.
class NavMeshObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 Position() const;
    float Radius() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radius = 0.5f;
};

} // namespace Host
