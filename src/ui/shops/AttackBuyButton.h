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
class CreatureAttack;
}

namespace Karvel::Scripts::UI {

/// One cell of the attack shop: locked until the attack's level, then for sale, then bought.
class AttackBuyButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IHapticsService& hapticsService, IAdvertisingService& advertisingService);

    const Game::Player::CreatureAttack& GetAttack() const { return *_creatureAttack; }

    void OnAdsButtonClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void UpdateVisuals();
    void OnBuyClick();
    void FinishPurchase();

    Host::Ref<Host::Button> _button;
    /// Shown while the attack can be had for an advert.
    Host::Ref<Host::Button> _adsButton;
    Game::Player::CreatureAttack* _creatureAttack = nullptr;
    Host::Ref<Host::Image> _backgroundImage;
    const Host::Sprite* _lockedBackgroundSprite = nullptr;
    const Host::Sprite* _availableBackgroundSprite = nullptr;
    const Host::Sprite* _unlockedBackgroundSprite = nullptr;
    Host::Ref<Host::Object> _attackIconImage;
    Host::Ref<Host::Object> _lockImage;
    Host::Ref<Host::Text> _levelRequiredText;
    Host::Ref<Host::Text> _titleText;
    Host::Ref<Host::Text> _priceText;
    /// The free-by-advert label. Its parent is the advert element, shown while the advert is ready.
    Host::Ref<Host::Text> _freeAdText;
    /// The price with its plate.
    Host::Ref<Host::Object> _priceTag;
    Host::Ref<Host::Object> _unlockedText;
    IHapticsService* _hapticsService = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    bool _currentRewardedAvailability = false;
};

} // namespace Karvel::Scripts::UI
