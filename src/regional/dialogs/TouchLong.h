#pragma once

#include <optional>

#include "host/Host.h"

namespace Karvel::Scripts::Regional {

/// A hidden gesture on its object's button: a run of quick taps opens the debug screen.
class TouchLong final : public Host::Component {
public:
    /// The tap that starts a run is not counted.
    static constexpr int RequiredTaps = 5;

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnTap();

    std::optional<double> _lastClickTime;
    int _click = 0;
    bool _isShowDebug = false;
};

} // namespace Karvel::Scripts::Regional
