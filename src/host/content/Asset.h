#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/base/Owner.h"
#include "host/base/TypeInfo.h"

namespace Host {

class Fields;

/// Authored data of which there is one instance per resource path for the whole run, so a plain pointer to it is safe.
/// A data asset is a YAML file that names its class under `asset` and lists the fields of Describe. An asset of
/// another format declares `static constexpr std::string_view Extension` and overrides LoadFile.
class Asset : public Owner {
public:
    virtual void Describe(Fields& /*fields*/) {}
    virtual void LoadFile(const std::filesystem::path& /*file*/) {}
    /// Runs after either of the above.
    virtual void OnLoaded() {}

    /// Empty for an asset that is written in place, inside the field that uses it.
    const std::string& Path() const { return _path; }
    /// The last part of the path.
    std::string_view Name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

private:
    friend class Library;

    std::string _path;
};

/// A file of plain text.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view Extension = ".txt";

    void LoadFile(const std::filesystem::path& file) override;

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// What the loader needs to know of an asset class.
struct AssetType {
    std::string_view name;
    /// Empty for a data asset.
    std::string_view extension;
    /// Null for an abstract class.
    std::unique_ptr<Asset> (*create)() = nullptr;
    bool (*isInstance)(const Asset&) = nullptr;

    template <class T>
    static constexpr AssetType Of() {
        AssetType type{.name = TypeOf<T>().name, .extension = {}};
        if constexpr (requires { T::Extension; }) {
            type.extension = T::Extension;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        }
        type.isInstance = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        return type;
    }
};

} // namespace Host
