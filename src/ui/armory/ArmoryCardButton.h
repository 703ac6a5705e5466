#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Host {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Host

namespace Karvel::Scripts::NewGame {
// clang-format off
namespace ArmorySystem { class ArmoryItem; class ArmoryLotteryAnimation; }
namespace NewUI { class ArmoryScreen; }
// clang-format on
} // namespace Karvel::Scripts::NewGame

namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI {

/// One card of the armory: it is revealed, then offers its item for coins or for an advert, and leaves an empty frame.
class ArmoryCardButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IAdvertisingService& advertisingService,
                   Game::World::ILocationInfoHolder& locationInfoHolder);

    void Initialize(bool forceRewarded, ArmorySystem::ArmoryItem& armoryItem);

    /// Null until the card is dealt.
    const ArmorySystem::ArmoryItem* Item() const { return _armoryItem; }

private:
    bool IsAffordable() const;
    void UpdateAffordability();
    void SetOnOffer(bool isOnOffer);
    void OnRevealed();
    void BuyForCoins();
    void BuyForAdvert();
    void Take();

    Host::Ref<Host::Button> _coinsButton;
    Host::Ref<Host::CanvasGroup> _coinsButtonCanvasGroup;
    Host::Ref<Host::Button> _freeButton;
    Host::Ref<Host::Button> _mainButton;
    Host::Ref<Host::Text> _priceText;
    Host::Ref<Host::Text> _titleText;
    Host::Ref<Host::Text> _subtitleText;
    Host::Ref<Host::Text> _descriptionText;
    Host::Ref<Host::Image> _backgroundImage;
    Host::Ref<Host::Image> _iconImage;
    Host::Ref<Host::Object> _emptyFrame;
    Host::Ref<ArmoryScreen> _armoryScreen;
    Host::Ref<ArmorySystem::ArmoryLotteryAnimation> _lotteryAnimation;

    bool _forceRewarded = false;
    ArmorySystem::ArmoryItem* _armoryItem = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    Data::PlayerData* _playerData = nullptr;
};

} // namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI
