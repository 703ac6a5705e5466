#pragma once

#include <vector>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::UI::AttacksFillUnlock {

/// The place of a meter that fills towards the next attack. This edition has none, so it makes way for other objects.
class AttackUnlockFiller final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Optional("showIfNoAttack", _showIfNoAttack); }
    /// It needs neither the record nor the cohort, as long as there is no meter.
    void Construct(ISaveLoadService& /*saveLoadService*/, IABTestingService& /*abTestingService*/) {}

private:
    void OnCreate() override {
        GetObject().SetActive(false);
        for (const auto& object : _showIfNoAttack) {
            object->SetActive(true);
        }
    }

    std::vector<Host::Ref<Host::Object>> _showIfNoAttack;
};

} // namespace Karvel::Scripts::UI::AttacksFillUnlock
