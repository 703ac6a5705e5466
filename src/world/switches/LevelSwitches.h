#pragma once

#include <string>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Text;
}

namespace Karvel::Scripts::Data {
struct PlayerData;
}

namespace Karvel::Scripts::Game::Player {
class Upgrade;
}

namespace Karvel::Scripts::Game::World {

/// Acts once, as its object is created, on the saved level number.
class LevelSwitch : public Host::Component {
public:
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

protected:
    int Level() const;
    Data::PlayerData& GetPlayerData() const;

private:
    ISaveLoadService* _saveLoadService = nullptr;
};

/// Deactivates its object on every later level.
class HideAfterLevel final : public LevelSwitch {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    int _levelToHideAfter = 0;
};

/// Deactivates its object on every earlier level.
class HideBeforeLevel final : public LevelSwitch {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    int _levelToHideBefore = 0;
};

/// Changes a label from a level on.
class ReplaceTextAtLevel final : public LevelSwitch {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    int _levelToReplaceAt = 0;
    std::string _newText = "未解锁";
    Host::Ref<Host::Text> _text;
};

/// Tops the coins up on one level, so that a new player can afford a first upgrade.
class AssureMoneyForUpgrade final : public LevelSwitch {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    int _levelToAssureAt = 2;
    const Player::Upgrade* _upgrade = nullptr;
    int _maxUpgradeLevel = 1;
};

} // namespace Karvel::Scripts::Game::World
