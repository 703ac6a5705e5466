#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/Template.h"

/// Loading by resource path: a file's path under content/resources/ without its ending. Each file is read once per
/// run. A missing file gives nothing; a faulty one is fatal.
namespace Host::Resources {

Asset* LoadAsset(std::string_view path, const AssetType& type);
std::vector<Asset*> LoadAssets(std::string_view folder, const AssetType& type);
const Blueprint* LoadBlueprint(std::string_view path);

template <class T>
T* Load(std::string_view path) {
    return static_cast<T*>(LoadAsset(path, AssetType::Of<T>()));
}

/// The assets of one class that lie directly in a folder, sorted by name.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> assets;
    for (Asset* asset : LoadAssets(folder, AssetType::Of<T>())) {
        assets.push_back(static_cast<T*>(asset));
    }
    return assets;
}

template <class T = Object>
Template<T> LoadTemplate(std::string_view path) {
    return Template<T>(LoadBlueprint(path));
}

/// A template from YAML text instead of a file, for tests and tools.
Template<> ParseTemplate(const std::string& text);

/// Loads every file under content/ and builds every template and scene once, without injecting or creating anything.
/// Gives one line for each that is faulty.
std::vector<std::string> CheckAll();

} // namespace Host::Resources
