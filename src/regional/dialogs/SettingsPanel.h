#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Button;
class Text;
class TextInput;
} // namespace Host

namespace Karvel::Scripts::UI {
class MainMenuScreen;
namespace BoostsUI {
class FlyingMoneyButton;
}
} // namespace Karvel::Scripts::UI

namespace Karvel::Scripts::Regional {

/// The settings, which slide in from the side: the publisher's pages, the feedback address, and tools for testers.
/// Only the gear opens and closes them; the backdrop just keeps touches off the menu.
class SettingsPanel final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    bool IsOpened() const { return _isOpened; }
    void Show();
    void Hide();

private:
    void OnCreate() override;

    void OnHidden();

    static void Privicy_Click();
    static void UserData_Click();
    static void MoreGame_Click();
    static void RemoveAds_Click();
    void AddCoin_Click();
    void SkinpLel_Click();

    /// The panel's local x while it is hidden.
    float _startPosition = 0;
    float _duration = 0.25f;
    Host::Ease _showEase = Host::Ease::OutBack;
    Host::Ease _hideEase = Host::Ease::InBack;
    Host::Ref<Host::Transform> _rectTransform;
    Host::Ref<Host::Object> _bg;
    Host::Ref<Host::Transform> _panel;
    /// Kept out of sight in every channel.
    Host::Ref<Host::Text> _hiddenText;
    Host::Ref<Host::Text> _mail;
    Host::Ref<Host::Button> _privacyButton;
    Host::Ref<Host::Button> _userDataButton;
    Host::Ref<Host::Button> _btnMoreGame;

    /// The testers' area, and what it works with.
    Host::Ref<Host::Object> _gm;
    Host::Ref<Host::Button> _removeAdsButton;
    Host::Ref<Host::Button> _addCoinButton;
    Host::Ref<Host::Button> _skipLevelButton;
    Host::Ref<Host::TextInput> _inputField;
    Host::Ref<UI::BoostsUI::FlyingMoneyButton> _flyingMoneyButton;
    Host::Ref<UI::MainMenuScreen> _mainMenu;

    Host::Tween _moveTween;
    bool _isOpened = false;
};

} // namespace Karvel::Scripts::Regional
