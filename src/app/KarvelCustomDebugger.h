#pragma once

#include "host/kit/DebugSection.h"

namespace GameCore {

/// The game's section of the kit's debug screen.
class KarvelCustomDebugger final : public Host::IDebugSection {
public:
    std::string GetTitle() const override { return "Karvel Menu"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Host::IDebugScreen& screen) override;
};

} // namespace GameCore
