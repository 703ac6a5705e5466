#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::UI {

/// Activates an object once its own has started, for widgets that hide themselves as they are created.
class ActivateOnStart final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Required("target", _target); }

private:
    void OnStart() override { _target->SetActive(true); }

    Host::Ref<Host::Object> _target;
};

} // namespace Karvel::Scripts::UI
