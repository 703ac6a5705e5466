#pragma once

#include "ui/screens/UIScreen.h"

namespace Karvel::Scripts::NewGame::NewUI {
class BossLifeUI;
}

namespace Karvel::Scripts::UI {

/// The screen that holds the HUD of play. What of that HUD lives elsewhere follows `ShownChanged`.
class GameplayScreen final : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;

    NewGame::NewUI::BossLifeUI& BossLifeUI() const { return *_bossLifeUI; }

    /// Whether play has been shown in this level: before that the screen is hidden only because play has not begun.
    bool HasBeenShown() const { return _hasBeenShown; }

    Host::Event<bool> ShownChanged;

private:
    void OnEnable() override {
        _hasBeenShown = true;
        ShownChanged.Raise(true);
    }
    void OnDisable() override { ShownChanged.Raise(false); }

    Host::Ref<NewGame::NewUI::BossLifeUI> _bossLifeUI;
    bool _hasBeenShown = false;
};

} // namespace Karvel::Scripts::UI
