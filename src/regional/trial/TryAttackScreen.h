#pragma once

#include <string_view>
#include <vector>

#include "creature/Declarations.h"
#include "host/tweens/Tween.h"
#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
class Text;
} // namespace Host

namespace Karvel::Scripts::Regional {

/// Lends a locked attack for the rest of the level, for an advert. It is shown over play, outside the screen registry.
class TryAttackScreen final : public UI::UIScreen {
public:
    static constexpr std::string_view AdvertPlacement = "dj_mfzs";

    void Describe(Host::Fields& fields) override;
    void Construct(IAssetsProvider& assetsProvider) { _assetsProvider = &assetsProvider; }

    /// The attack on offer or on trial, or null.
    const Game::Player::CreatureAttack* cAttack() const { return _cAttack; }
    /// Whether the trial was granted in this level.
    bool isTryUseSkill() const { return _isTryUseSkill; }

    /// A random one of the attacks that can be offered, or null.
    Game::Player::CreatureAttack* CollectAttacks();
    /// Takes a lent attack back, and withdraws an offer that is still open: nobody would end a trial begun after this.
    void EndTrial();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitSkin();
    void TryClick();
    void OnLoseItButtonClick() { Hide(); }
    void OnAdvertClosed(bool isGranted);
    /// What appears a moment after the screen: its first child.
    Host::Object& Content() const { return *GetObject().Children().front(); }

    Host::Ref<Host::Button> _tryButton;
    Host::Ref<Host::Button> _loseItButton;
    Host::Ref<Joystick> _joystick;
    /// For the attack ids from 1 up.
    std::vector<Host::Ref<Host::Object>> _icons;
    Host::Ref<Host::Text> _titleText;
    Host::Ref<Host::Text> _subtitleText;
    Host::Ref<Host::Text> _conditionText;

    IAssetsProvider* _assetsProvider = nullptr;
    Game::Player::CreatureAttack* _cAttack = nullptr;
    /// Every attack, as loaded last.
    std::vector<Game::Player::CreatureAttack*> _attacks;
    bool _isTryUseSkill = false;
    Host::Tween _contentDelay;
};

} // namespace Karvel::Scripts::Regional
