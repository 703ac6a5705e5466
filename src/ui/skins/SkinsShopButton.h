#pragma once

#include <vector>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::Player {
class SkinSetting;
}

namespace Karvel::Scripts::UI {

class UIManager;

/// Opens the skins shop, and wears a mark on chosen levels or when a skin is affordable.
class SkinsShopButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

    bool ShouldShowExclamationForLevel() const;

private:
    void OnCreate() override;
    void OnClick();

    Host::Ref<Host::Button> _button;
    Host::Ref<UIManager> _uiManager;
    Host::Ref<Host::Object> _exclamationMarkImage;
    std::vector<int> _levelsToShowExclamationAt{6};
    std::vector<Game::Player::SkinSetting*> _skinsInShop;
    const Data::ProgressData* _progressData = nullptr;
};

} // namespace Karvel::Scripts::UI
