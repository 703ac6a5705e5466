#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Image;
class Mask;
class RectTransform;
class Sprite;
} // namespace Host

namespace Karvel::Scripts::NewGame::ArmorySystem {

/// One of the cards that roll past during a reveal.
class FakeLotteryCard final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    Host::RectTransform& GetRectTransform() const { return *_rectTransform; }
    Host::Image& BackgroundImage() const { return *_backgroundImage; }
    Host::Image& IconImage() const { return *_iconImage; }

private:
    Host::Ref<Host::RectTransform> _rectTransform;
    Host::Ref<Host::Image> _backgroundImage;
    Host::Ref<Host::Image> _iconImage;
};

/// Reveals a card like a slot machine: random cards roll through a window, ever slower, until the real one drops in.
class ArmoryLotteryAnimation final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Animate(Host::Callback<> onComplete);

private:
    void Roll();
    void OnRolled();
    void DropRealCard();
    void Finish();

    Host::Tween RollTo(const FakeLotteryCard& card, const Host::Vec2& position);
    void GiveRandomFaces(const FakeLotteryCard& card) const;

    Host::Ref<Host::Mask> _mask;
    Host::Ref<Host::Image> _maskImage;
    Host::Ref<Host::RectTransform> _mainCardRT;
    /// The first is the one in the window: they swap after every roll.
    Host::Ref<FakeLotteryCard> _fakeCard1;
    Host::Ref<FakeLotteryCard> _fakeCard2;
    int _cardsToRotate = 8;
    float _cardRotateDuration = 0.25f;
    float _durationMultiplier = 1.1f;
    Host::Vec2 _initialCardPosition{0, 307};
    Host::Vec2 _middleCardPosition{0, 0};
    Host::Vec2 _endCardPosition{0, -307};
    std::vector<const Host::Sprite*> _backgroundSprites;
    std::vector<const Host::Sprite*> _iconSprites;

    float _currentDuration = 0;
    int _rotationCount = 0;
    Host::Callback<> _onComplete;
};

} // namespace Karvel::Scripts::NewGame::ArmorySystem
