#pragma once

#include <vector>

#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Game::Player {
class FollowingCamera;
class SkinSetting;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::UI {

class SkinBuyButton;
class UIManager;

/// The skins shop, with the camera close on the creature.
class SkinsShopScreen final : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Game::Player::FollowingCamera& followingCamera) { _followingCamera = &followingCamera; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void UpdateButtons();
    void OnBackClick();

    Host::Ref<UIManager> _uiManager;
    Host::Ref<Host::Button> _backButton;
    std::vector<Host::Ref<SkinBuyButton>> _buyButtons;
    /// Whenever one of these is bought or worn, every cell shows it.
    std::vector<Game::Player::SkinSetting*> _skinsInShop;
    Game::Player::FollowingCamera* _followingCamera = nullptr;
};

} // namespace Karvel::Scripts::UI
