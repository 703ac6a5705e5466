#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Dresses the creature in the equipped skin.
class CreatureSkinUpdater final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

    /// Falls back on the first skin when the record names none of them.
    void EquipCurrentSkin();
    void UpdateSkin(SkinSetting& skin);

private:
    void OnCreate() override;

    Host::Ref<Creature> _creature;
    std::vector<SkinSetting*> _skins;

    const Data::PlayerData* _playerData = nullptr;
    Host::Ref<Host::Renderer> _creatureSphereRenderer;
};

} // namespace Karvel::Scripts::Game::Player
