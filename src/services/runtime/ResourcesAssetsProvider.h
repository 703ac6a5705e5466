/*
 * Backs the asset lookups with Host::Resources, passing paths and types on unchanged. The
 * overrides are private, so callers go through the inherited templates, which do the casting.
 */
#pragma once

#include "host/content/Resources.h"
#include "services/runtime/IAssetsProvider.h"

namespace Karvel::Scripts::Services::AssetsLoading {

/// Loads from content/resources/.
class ResourcesAssetsProvider final : public IAssetsProvider {
private:
    Host::Asset* LoadAsset(std::string_view path, const Host::AssetType& type) override {
        return Host::Resources::LoadAsset(path, type);
    }

    std::vector<Host::Asset*> LoadAssets(std::string_view folder, const Host::AssetType& type) override {
        return Host::Resources::LoadAssets(folder, type);
    }

    // No type is passed, so the T of LoadTemplate plays no part in finding the blueprint.
    const Host::Blueprint* LoadBlueprint(std::string_view path) override {
        return Host::Resources::LoadBlueprint(path);
    }
};

} // namespace Karvel::Scripts::Services::AssetsLoading
