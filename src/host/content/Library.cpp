/*
 * Finds, composes and caches content by name. FindFile parses a file once, AddBlueprint composes
 * it into a Blueprint, and FindAsset and AssetInPlace make assets out of composed nodes or files
 * of other formats. The lookup tables hold plain pointers, while _blueprints and _assets hold the
 * objects, so those two must keep addresses stable as they grow. Blueprints and parsed files
 * outlast ReleaseAssets.
 */
#include "host/content/Library.h"

#include <fmt/format.h>

#include "host/base/Fault.h"
#include "host/content/Fields.h"
#include "host/engine/Engine.h"

namespace Host {
namespace {

std::filesystem::path InContent(const std::string& name) {
    return App().Settings().contentFolder / name;
}

// An error from the file system counts as absence instead of throwing.
bool Exists(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(InContent(name), ignored);
}

} // namespace

const Node* Library::FindFile(const std::string& name) {
    auto known = _files.find(name);
    if (known == _files.end()) {
        // Absence is remembered as well, so a file created after the first request is not noticed.
        known =
            _files.emplace(name, Exists(name) ? std::optional(Node::ParseFile(InContent(name), name)) : std::nullopt)
                .first;
    }
    const std::optional<Node>& file = known->second;
    return file ? &*file : nullptr;
}

const Node& Library::RequireFile(const std::string& name) {
    const Node* file = FindFile(name);
    if (!file) {
        throw FatalError(fmt::format("{}: there is no such file", InContent(name).string()));
    }
    return *file;
}

const Node* Library::FindResourceFile(std::string_view path) {
    return FindFile(fmt::format("resources/{}.yaml", path));
}

const Blueprint& Library::AddBlueprint(const std::string& path, const Node& file) {
    Node root = _composer.ComposeFile(file);
    // The name is what follows the last slash: `props/Door` gives `Door`. Without a slash, npos +
    // 1 wraps to 0 and the whole path is used.
    return _blueprints.emplace_back(Blueprint{path, path.substr(path.rfind('/') + 1), std::move(root)});
}

const Blueprint& Library::RequireScene(const std::string& name) {
    if (!_scenes.contains(name)) {
        _scenes.emplace(name, &AddBlueprint(name, RequireFile("scenes/" + name + ".yaml")));
    }
    return *_scenes.at(name);
}

const Blueprint* Library::FindBlueprint(std::string_view path) {
    if (const auto known = _templates.find(path); known != _templates.end()) {
        return known->second;
    }
    const Node* file = FindResourceFile(path);
    return _templates.emplace(path, file ? &AddBlueprint(std::string(path), *file) : nullptr).first->second;
}

// Looks at the composed root, so an `asset` key that comes from an include counts too.
bool Library::IsDataAsset(std::string_view path) {
    const Blueprint* composed = FindBlueprint(path);
    return composed && composed->root.Find("asset");
}

Asset* Library::FindAsset(std::string_view path, const AssetType& expected) {
    // Each extension has its own table, so one path can name both a data asset and a text file.
    // The reference must stay valid while nested loads add to these tables.
    ByName<Asset*>& known = _assetsByPath[std::string(expected.extension)];
    if (const auto found = known.find(path); found != known.end()) {
        return found->second;
    }
    const std::string name = fmt::format("resources/{}{}", path, expected.extension);
    const Blueprint* composed = expected.extension.empty() ? FindBlueprint(path) : nullptr;
    if (expected.extension.empty() ? !composed : !Exists(name)) {
        return nullptr;
    }

    // It is listed before its fields are read, since assets may refer to each other in a ring.
    Asset& asset = Keep(composed ? CreateDataAsset(composed->root, expected) : expected.create(), path);
    const auto listed = known.emplace(path, &asset).first;
    try {
        if (composed) {
            ReadDataAsset(asset, composed->root, expected);
        } else {
            asset.LoadFile(InContent(name));
            asset.OnLoaded();
        }
    } catch (...) {
        // Unlisting lets a later request try again. The object stays in _assets, so others in the
        // ring that already point at it do not dangle.
        known.erase(listed);
        throw;
    }
    return &asset;
}

Asset& Library::AssetInPlace(const Node& node, const AssetType& expected) {
    if (const auto known = _assetsInPlace.find(node.Identity()); known != _assetsInPlace.end()) {
        return *known->second.second;
    }
    const Node composed = _composer.Compose(node);
    Asset& asset = Keep(CreateDataAsset(composed, expected), {});
    ReadDataAsset(asset, composed, expected);
    // The key is the identity of the authored node, as Compose yields a separate tree. The node is
    // stored alongside so that it lives as long as its entry.
    _assetsInPlace.try_emplace(node.Identity(), node, &asset);
    return asset;
}

Asset& Library::Keep(std::unique_ptr<Asset> asset, std::string_view path) {
    asset->_path = path;
    return *_assets.emplace_back(std::move(asset));
}

std::unique_ptr<Asset> Library::CreateDataAsset(const Node& node, const AssetType& expected) {
    const Node* name = node.Find("asset");
    const AssetType* type = name ? App().Types().FindAsset(name->Text()) : &expected;
    // A null type implies a name, because without one type points at expected.
    if (!type) {
        name->Fail(fmt::format("unknown asset class '{}'", name->Text()));
    }
    if (!type->create || !type->extension.empty()) {
        node.Fail(fmt::format("a {} cannot be made from these fields; name a class under 'asset'", type->name));
    }
    return type->create();
}

void Library::ReadDataAsset(Asset& asset, const Node& node, const AssetType& expected) {
    const Node* name = node.Find("asset");
    Fields fields(Value(node, {.typeName = name ? std::string_view(name->Text()) : expected.name}, {}));
    Node unused;
    // Asks for `asset` only to mark it as taken; otherwise RejectUnknown would refuse it.
    fields.Optional("asset", unused);
    asset.Describe(fields);
    fields.RejectUnknown();
    asset.OnLoaded();
}

// The tables go first, so that no lookup can return an asset that is being destroyed. Every asset
// pointer handed out earlier is dead afterwards.
void Library::ReleaseAssets() {
    _assetsByPath.clear();
    _assetsInPlace.clear();
    _assets.clear();
}

} // namespace Host
