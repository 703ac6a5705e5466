/*
 * Declares the balance label for gems, adding nothing but the choice of balance.
 */
#pragma once

#include "services/ServicesFwd.h"
#include "ui/hud/CurrencyDisplay.h"

namespace Karvel::Scripts::NewGame::NewUI {

/// The gem counter.
class GemsDisplay final : public UI::Displays::BalanceDisplay {
public:
    void Construct(ISaveLoadService& saveLoadService);
};

} // namespace Karvel::Scripts::NewGame::NewUI
