#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/content/Asset.h"
#include "host/content/Composer.h"
#include "host/content/Template.h"

namespace Host {

/// Everything that has been read from the content folder in this run, as PerRun<Library>(). The game reaches it through
/// Resources and its fields.
class Library {
public:
    /// By its path below the content folder; fatal when it is missing.
    const Node& RequireFile(const std::string& name);
    const Blueprint& RequireScene(const std::string& name);

    /// These give null for a resource that does not exist.
    const Node* FindResourceFile(std::string_view path);
    const Blueprint* FindBlueprint(std::string_view path);
    /// The asset may turn out to be of another class than the one expected.
    Asset* FindAsset(std::string_view path, const AssetType& expected);

    Asset& AssetInPlace(const Node& node, const AssetType& expected);
    const Blueprint& AddBlueprint(const std::string& path, const Node& file);

    /// True for a file that names an asset class, by itself or through its includes.
    bool IsDataAsset(std::string_view path);
    bool WasIncluded(const std::string& path) const { return _composer.WasIncluded(path); }

    void ReleaseAssets();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const Node* FindFile(const std::string& name);
    Asset& Keep(std::unique_ptr<Asset> asset, std::string_view path);
    static std::unique_ptr<Asset> CreateDataAsset(const Node& node, const AssetType& expected);
    static void ReadDataAsset(Asset& asset, const Node& node, const AssetType& expected);

    Composer _composer{*this};
    ByName<std::optional<Node>> _files;
    std::deque<Blueprint> _blueprints;
    ByName<const Blueprint*> _templates;
    ByName<const Blueprint*> _scenes;
    std::vector<std::unique_ptr<Asset>> _assets;
    /// By file ending, then by path: a picture and a data asset may share a path.
    ByName<ByName<Asset*>> _assetsByPath;
    /// The node is kept so that its address is not used again.
    std::unordered_map<const void*, std::pair<Node, Asset*>> _assetsInPlace;
};

} // namespace Host
