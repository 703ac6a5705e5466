#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Binds every skin to its row of the saved record.
class SkinsDataInitializer final : public Host::Component {
public:
    void Construct(ISaveLoadService& saveLoadService, IAssetsProvider& assetsProvider);

    void InitializeSkinsData();

private:
    ISaveLoadService* _saveLoadService = nullptr;
    IAssetsProvider* _assetsProvider = nullptr;
};

} // namespace Karvel::Scripts::Game::Player
