#pragma once

#include <string>
#include <vector>

#include "host/Host.h"

namespace Karvel::Playtest {

/// Decides which button a sensible player taps next, among those in reach, during one level.
class MenuPilot {
public:
    /// Without `spends` it only answers what stands in the way of playing.
    explicit MenuPilot(bool spends) : _spends(spends) {}

    /// Null when there is nothing to tap just now. The choice counts as tapped.
    const Host::Object* Choose();

    /// Whether the main menu has been looked over and has nothing more to offer.
    bool IsReadyToPlay() const;

    /// What it has bought, by the names of the shops' cells.
    const std::vector<std::string>& Purchases() const { return _purchases; }

private:
    const Host::Object* ChoosePurchase(const std::vector<const Host::Object*>& buttons);
    float SecondsOnScreen() const;

    bool _spends;
    std::vector<std::string> _tapped;
    std::vector<std::string> _purchases;
    std::string _screen;
    double _screenSince = 0;
    double _nextLook = 0;
    bool _isIdle = false;
};

} // namespace Karvel::Playtest
