#pragma once

#include "ui/screens/UIScreen.h"

namespace Karvel::Scripts::NewGame::NewUI {
class BossLifeUI;
}

namespace Karvel::Scripts::UI {

/// The screen that holds the in-level HUD.
class GameplayScreen final : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;

    NewGame::NewUI::BossLifeUI& BossLifeUI() const { return *_bossLifeUI; }

private:
    Host::Ref<NewGame::NewUI::BossLifeUI> _bossLifeUI;
};

} // namespace Karvel::Scripts::UI
