/*
 * Serves resources by path from the run's Library, and can check all content at once. Folder
 * listings yield paths without their endings, which are the names that the Library looks up. The
 * single loaders turn an asset of the wrong class into null, while CheckAll gathers the errors
 * thrown along the way into a list.
 */
#include "host/content/Resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/base/Fault.h"
#include "host/content/Library.h"
#include "host/engine/Engine.h"
#include "host/scene/ObjectBuilder.h"

namespace Host::Resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Yaml = ".yaml";

// The ending is kept apart because files of different kinds may share a path.
struct File {
    std::string path;
    std::string extension;
};

/// The files of a folder of the content, sorted, each with its path below the base and without its ending.
template <class Iterator>
std::vector<File> ListFiles(std::string_view base, std::string_view folder = {}) {
    const fs::path root = App().Settings().contentFolder / base;
    std::vector<File> files;
    std::error_code ignored;
    // A folder that cannot be opened gives an end iterator, and so an empty list.
    for (const fs::directory_entry& entry : Iterator(root / folder, ignored)) {
        if (entry.is_regular_file()) {
            files.push_back({entry.path().lexically_relative(root).replace_extension(), entry.path().extension()});
        }
    }
    // Directory iterators promise no order; sorting makes the result the same from run to run.
    std::ranges::sort(files, {}, [](const File& file) { return std::tie(file.path, file.extension); });
    return files;
}

} // namespace

Asset* LoadAsset(std::string_view path, const AssetType& type) {
    Asset* asset = PerRun<Library>().FindAsset(path, type);
    // Load casts the result to its class without a check of its own, so this test is what makes
    // that cast valid.
    return asset && type.isInstance(*asset) ? asset : nullptr;
}

std::vector<Asset*> LoadAssets(std::string_view folder, const AssetType& type) {
    std::vector<Asset*> assets;
    for (const File& file : ListFiles<fs::directory_iterator>("resources", folder)) {
        // A class without an ending of its own lives in YAML files, which may hold templates as
        // well; those are passed over before anything is loaded as an asset. Data assets of other
        // classes drop out as null from LoadAsset.
        const bool isCandidate = type.extension.empty()
                                     ? file.extension == Yaml && PerRun<Library>().IsDataAsset(file.path)
                                     : file.extension == type.extension;
        if (Asset* asset = isCandidate ? LoadAsset(file.path, type) : nullptr) {
            assets.push_back(asset);
        }
    }
    return assets;
}

const Blueprint* LoadBlueprint(std::string_view path) {
    return PerRun<Library>().FindBlueprint(path);
}

Template<> ParseTemplate(const std::string& text) {
    return Template<>(&PerRun<Library>().AddBlueprint("Object", Node::Parse(text, "text")));
}

std::vector<std::string> CheckAll() {
    Library& library = PerRun<Library>();
    std::vector<std::string> problems;
    const auto attempt = [&problems](const auto& check) {
        try {
            // The results do not matter here, only whether something is thrown. Exceptions other
            // than std::runtime_error end the whole check.
            check();
        } catch (const std::runtime_error& error) {
            // A fault in a shared include can come up with the same message for several files; it
            // is listed once.
            if (std::ranges::find(problems, error.what()) == problems.end()) {
                problems.emplace_back(error.what());
            }
        }
    };

    for (const File& scene : ListFiles<fs::directory_iterator>("scenes")) {
        attempt([&] { ObjectBuilder::Check(library.RequireScene(scene.path)); });
    }
    // A file that others include may be incomplete by itself, and is checked through them; so compose all first.
    const std::vector<File> files = ListFiles<fs::recursive_directory_iterator>("resources");
    for (const File& file : files) {
        if (file.extension == Yaml) {
            attempt([&] { library.FindBlueprint(file.path); });
        }
    }
    for (const File& file : files) {
        attempt([&] {
            // Endings that belong to an asset class come first; of the remaining files only YAML
            // is checked.
            if (const AssetType* type = App().Types().FindAssetByExtension(file.extension)) {
                library.FindAsset(file.path, *type);
            } else if (file.extension != Yaml || library.WasIncluded(file.path)) {
                // Leaves only this attempt; the loop goes on with the next file.
                return;
            } else if (library.IsDataAsset(file.path)) {
                library.FindAsset(file.path, AssetType::Of<Asset>());
            } else {
                ObjectBuilder::Check(*library.FindBlueprint(file.path));
            }
        });
    }
    return problems;
}

} // namespace Host::Resources
