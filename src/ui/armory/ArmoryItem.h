#pragma once

#include <string>

#include "creature/Declarations.h"
#include "data/CatalogueData.h"
#include "host/Host.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {

/// A help that the armory sells. The asset outlives every level, and is bound to each level's creature in turn.
class ArmoryItem : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    /// Binds the item to this level, and applies it again if it is still active.
    void Initialize(Game::Player::Creature& creature, ISaveLoadService& saveLoadService,
                    Game::World::ILocationInfoHolder& locationInfoHolder, bool resetRequired);

    /// Whether it is applied again in every further level of the location.
    bool IsActivated() const { return _itemData && _itemData->IsActivated; }
    int Price() const { return _price; }
    const std::string& Title() const { return _title; }
    /// The English line under the title.
    const std::string& Subtitle() const { return _subtitle; }
    const std::string& Description() const { return _description; }
    const Host::Sprite* Icon() const { return _icon; }
    const Host::Sprite* Background() const { return _background; }

    void Activate();
    virtual void Deactivate();
    virtual bool CanBeOffered() const { return !IsActivated(); }
    virtual bool MustBeOffered() const { return false; }
    /// Whether this is one of the levels at which it is preferred.
    bool ShouldBeOffered() const;

protected:
    /// At the first level of a location.
    virtual void Reset() { Deactivate(); }

    Game::Player::Creature& GetCreature() const { return *_creature; }
    int Level() const;
    bool IsLastLevelOfLocation() const;

private:
    /// The kind's own effect.
    virtual void Apply() = 0;

    void LoadItemData(Data::ArmoryItemsData& data);

    int _id = 0;
    bool _requiresReactivation = false;
    int _price = 1000;
    std::string _title;
    std::string _subtitle;
    std::string _description;
    const Host::Sprite* _icon = nullptr;
    const Host::Sprite* _background = nullptr;
    bool _shouldShowAtLocationStart = false;
    bool _shouldShowAtBossLevel = false;

    Host::Ref<Game::Player::Creature> _creature;
    ISaveLoadService* _saveLoadService = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
    Data::ArmoryItemData* _itemData = nullptr;
};

} // namespace Karvel::Scripts::NewGame::ArmorySystem
