#pragma once

#include "ui/screens/UIScreen.h"

namespace Karvel::Scripts::NewGame::NewUI {
class BossLifeUI;
}

namespace Karvel::Scripts::UI {

/// The screen that holds the HUD of play. A full screen that comes over it takes it away at once, so that nothing of
/// play hangs over the other as it fades in; what of the HUD lives elsewhere follows `ShownChanged`.
class GameplayScreen final : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;

    void Hide() override { HideAtOnce(); }

    NewGame::NewUI::BossLifeUI& BossLifeUI() const { return *_bossLifeUI; }

    Host::Event<bool> ShownChanged;

private:
    void OnEnable() override { ShownChanged.Raise(true); }
    void OnDisable() override { ShownChanged.Raise(false); }

    Host::Ref<NewGame::NewUI::BossLifeUI> _bossLifeUI;
};

} // namespace Karvel::Scripts::UI
