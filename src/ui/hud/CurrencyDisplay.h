#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::UI::Displays {

/// A label that follows one of the player's balances, and bounces when it changes.
class BalanceDisplay : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

protected:
    /// The balance is the record's, and so outlives the label.
    void Follow(const float& balance, Host::Event<float, float>& changed);

private:
    void OnCreate() override;
    void OnBalanceChanged();
    void UpdateText();

    Host::Ref<Host::Text> _countLabel;
    const float* _balance = nullptr;
    Host::Event<float, float>* _changed = nullptr;
    Host::Tween _scaleTween;
};

/// The coin counter.
class CurrencyDisplay final : public BalanceDisplay {
public:
    void Construct(ISaveLoadService& saveLoadService);
};

} // namespace Karvel::Scripts::UI::Displays
