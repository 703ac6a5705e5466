/*
 * Puts a skin's materials on the creature's sphere, legs and hands. Construct must supply the
 * player data before OnCreate, which applies the saved skin and then listens to each listed skin's
 * Equipped event for later changes.
 */
#include "creature/catalogues/CreatureSkinUpdater.h"

#include "creature/body/Creature.h"
#include "creature/catalogues/SkinSetting.h"
#include "creature/legs/Hand.h"
#include "creature/legs/LegRenderer.h"
#include "data/PersistentData.h"
#include "host/render/Renderer.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Game::Player {

void CreatureSkinUpdater::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("skins", _skins);
    // EquipCurrentSkin takes the front of this list as its fallback, which an empty list could not
    // give.
    if (_skins.empty()) {
        fields.Fail("the creature needs a skin");
    }
}

void CreatureSkinUpdater::Construct(ISaveLoadService& saveLoadService) {
    _playerData = &saveLoadService.PersistentData().PlayerData;
}

void CreatureSkinUpdater::OnCreate() {
    _creatureSphereRenderer = _creature->SphereModelTransform().GetObject().Find<Host::Renderer>();
    EquipCurrentSkin();
    for (SkinSetting* skin : _skins) {
        skin->Equipped.Add(this, &CreatureSkinUpdater::UpdateSkin);
    }
}

void CreatureSkinUpdater::EquipCurrentSkin() {
    // The fallback only changes the look; the saved id is not rewritten.
    const auto current = std::ranges::find(_skins, _playerData->CurrentSkinId, &SkinSetting::Id);
    UpdateSkin(current != _skins.end() ? **current : *_skins.front());
}

void CreatureSkinUpdater::UpdateSkin(SkinSetting& skin) {
    _creatureSphereRenderer->SetSharedMaterial(skin.SphereMaterial());
    const auto materials = skin.LegsMaterials();
    for (std::size_t index = 0; const auto& leg : _creature->Legs()) {
        // Materials repeat in order: with three of them, five legs get 0, 1, 2, 0, 1. The modulo
        // needs at least one material, which SkinSetting::Describe demands.
        leg->GetLegRenderer().ChangeMaterial(materials[index++ % materials.size()]);
    }
    _creature->GetHand().GetLegRenderer().ChangeMaterial(skin.HandMaterial());
    for (const auto& hand : _creature->PushingHands()) {
        hand->GetLegRenderer().ChangeMaterial(skin.HandMaterial());
    }
}

} // namespace Karvel::Scripts::Game::Player
