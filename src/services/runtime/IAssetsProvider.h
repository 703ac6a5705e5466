/*
 * Turns typed requests into untyped lookups: the public templates pass a type descriptor to
 * private virtual functions and cast the results back. The split is needed because a C++ member
 * template cannot be virtual. An implementation overrides the three virtual functions and inherits
 * the typed side.
 */
#pragma once

#include <string_view>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/Template.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::AssetsLoading {

/// Loads assets and templates by resource path.
class IAssetsProvider {
public:
    virtual ~IAssetsProvider() = default;

    /// Null when there is none.
    template <class T>
    T* Load(std::string_view path) {
        // The cast is not checked at run time, so LoadAsset must return null or an asset that
        // really is of the requested type.
        return static_cast<T*>(LoadAsset(path, Host::AssetType::Of<T>()));
    }

    /// Sorted by name.
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> assets;
        // The order is kept as it arrives, so the sorting by name is up to LoadAssets.
        for (Host::Asset* asset : LoadAssets(folder, Host::AssetType::Of<T>())) {
            assets.push_back(static_cast<T*>(asset));
        }
        return assets;
    }

    /// Empty when there is none.
    template <class T = Host::Object>
    Host::Template<T> LoadTemplate(std::string_view path) {
        return Host::Template<T>(LoadBlueprint(path));
    }

private:
    virtual Host::Asset* LoadAsset(std::string_view path, const Host::AssetType& type) = 0;
    virtual std::vector<Host::Asset*> LoadAssets(std::string_view folder, const Host::AssetType& type) = 0;
    virtual const Host::Blueprint* LoadBlueprint(std::string_view path) = 0;
};

} // namespace Karvel::Scripts::Services::AssetsLoading
