#pragma once

#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"
#include "ui/health/HealthBarFader.h"

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::Player {
class CreatureAttackBehaviour;
class Health;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::UI::HealthSliderSystem {

/// Shows the creature's health bar whenever health or armor changes, and hides it a while after the last change; as an
/// attack begins the bar goes, and no change brings it back for a second. When told to show before play, it stays on
/// from level 3 until 3 s into play.
class HealthSliderDisplayer final : public HealthBarFader {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IGameMediator& gameMediator, ISaveLoadService& saveLoadService);

    /// The size marks show only with `showSizes`.
    void Show(bool showSizes);
    void Hide() override;
    void ForcedShow();

private:
    void OnCreate() override;
    void OnGameStarted();
    void OnValueChanged(float value, float fraction, float change);
    void OnAttacking();

    Host::Ref<Game::Player::Health> _health;
    bool _shouldHideWhileInAttack = true;
    bool _shouldShowBeforeGameStart = false;
    Host::Ref<Game::Player::CreatureAttackBehaviour> _creatureAttackBehaviour;
    Host::Ref<Host::Object> _sizeTextsParent;
    Host::Tween _blockShowTween;
    bool _canShow = true;
    bool _shouldHide = true;
    IGameMediator* _gameMediator = nullptr;
    const Data::ProgressData* _progressData = nullptr;
};

} // namespace Karvel::Scripts::UI::HealthSliderSystem
