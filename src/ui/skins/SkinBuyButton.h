/*
 * Declares a cell bound to one skin, with the colours that mark it as locked, unselected or
 * selected. The cell listens to its button only while enabled, and its drawing can be refreshed
 * from outside.
 */
#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
class Image;
class Text;
} // namespace Host

namespace Karvel::Scripts::Game::Player {
class SkinSetting;
}

namespace Karvel::Scripts::UI {

/// One cell of the skins shop: it puts its skin on, buys it, or unlocks it for an advert.
class SkinBuyButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IAdvertisingService& advertisingService) { _advertisingService = &advertisingService; }

    // Hands out the skin as mutable even from a const cell, so callers can change it.
    Game::Player::SkinSetting& GetSkinSetting() const { return *_skinSetting; }

    // Public because a change to one skin can alter how other cells should look, and the screen
    // that holds them refreshes them all.
    void UpdateVisuals();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Game::Player::SkinSetting* _skinSetting = nullptr;
    Host::Ref<Host::Button> _button;
    Host::Color _lockedColor;
    Host::Color _unselectedColor;
    Host::Color _selectedColor;
    Host::Ref<Host::Image> _backgroundImage;
    Host::Ref<Host::Image> _icon;
    Host::Ref<Host::Object> _adLabel;
    Host::Ref<Host::Object> _rays;
    Host::Ref<Host::Text> _priceText;
    Host::Ref<Host::Object> _unlockedText;
    // Used for the price unless Describe supplies another colour.
    Host::Color _priceAvailableColor = Host::White;
    Host::Color _priceUnavailableColor{1, 0, 0, 1};
    IAdvertisingService* _advertisingService = nullptr;
};

} // namespace Karvel::Scripts::UI
