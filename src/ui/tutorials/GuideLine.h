#pragma once

#include "host/Host.h"

namespace Host {
class BezierPath;
class LineRenderer;
} // namespace Host

namespace Karvel::Scripts::UI {

/// Lays a line along an authored path.
class LineFromPath final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnStart() override;

    Host::Ref<Host::LineRenderer> _lineRenderer;
    Host::Ref<Host::BezierPath> _path;
    /// The share of the path between two points.
    float _resolution = 0.1f;
};

/// Takes its object, and with it the guide line, away when the creature enters its trigger.
class DottedLineHider final : public Host::Component {
private:
    void OnTriggerEnter(Host::Collider& other) override;
};

} // namespace Karvel::Scripts::UI
