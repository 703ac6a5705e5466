#pragma once

#include <vector>

#include "host/Host.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::UI {

/// What a chest that was not picked claims to have held. Nothing of it is ever given.
class FakeChestRewards final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void RevealFakeReward(bool isSkin);
    /// Hides the skin picture, whatever the name suggests.
    void EnableSkinRew();
    void ResetState();

private:
    void OnCreate() override;
    void ShowRandomSkin();

    std::vector<Host::Ref<Host::Object>> _highProbabilityRewards;
    std::vector<Host::Ref<Host::Object>> _lowProbabilityRewards;
    /// Two children that stay as they are, then the skins.
    Host::Ref<Host::Object> _skinRewards;
    std::vector<int> _moneyRewardAmount{100, 250, 500};
    Host::Ref<Host::Text> _moneyRewardText;
    Host::Ref<Host::Object> _chestIcon;
    /// The picture of each list that was shown last.
    int _lowProbabilityIndex = 0;
    int _highProbabilityIndex = 0;
};

} // namespace Karvel::Scripts::UI
