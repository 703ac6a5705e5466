/*
 * Declares a shop button bound to a single upgrade, which it draws and sells. The upgrade and the
 * widgets come in through Describe and the two services through Construct; both must have happened
 * before the button is created and updated.
 */
#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Host

namespace Karvel::Scripts::Game::Player {
class Upgrade;
}

namespace Karvel::Scripts::UI {

/// Sells the next level of one upgrade, for coins or, when they fall short, for an advert.
class UpgradeButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IHapticsService& hapticsService, IAdvertisingService& advertisingService);

    // Dereferences the pointer unchecked, so it may be called only once the upgrade field has been
    // filled.
    const Game::Player::Upgrade& GetUpgrade() const { return *_upgrade; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateVisuals();
    void OnClick();

    Game::Player::Upgrade* _upgrade = nullptr;
    Host::Ref<Host::Button> _button;
    Host::Ref<Host::Image> _backgroundImage;
    Host::Ref<Host::Object> _maxedText;
    Host::Ref<Host::Text> _priceText;
    Host::Ref<Host::Object> _freeAdText;
    Host::Ref<Host::Text> _levelText;
    Host::Ref<Host::Text> _title;
    const Host::Sprite* _activeBackgroundSprite = nullptr;
    const Host::Sprite* _inactiveBackgroundSprite = nullptr;
    const Host::Sprite* _adBackgroundSprite = nullptr;
    IHapticsService* _hapticsService = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    // The advert state last acted on. It starts false, so the first update that finds an advert
    // ready causes a redraw.
    bool _currentRewardedAvailability = false;
};

} // namespace Karvel::Scripts::UI
