/*
 * Keeps the component classes, asset classes and expanders in three tables and refuses a name that
 * its table already holds. The keys are views, so the names must outlive the registry's use of
 * them. Lookups give null for an unknown name; what they point to stays in place when more is
 * added, as std::map does not move its elements.
 */
#include "host/content/Registry.h"

#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host {
namespace {

template <class T>
void AddOnce(std::map<std::string_view, T>& table, std::string_view name, T value) {
    if (!table.emplace(name, std::move(value)).second) {
        throw FatalError(fmt::format("{} is registered twice", name));
    }
}

template <class T>
const T* FindIn(const std::map<std::string_view, T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

void Registry::AddComponent(const ComponentType& type) {
    AddOnce(_components, type.info->name, type);
}

void Registry::AddAsset(const AssetType& type) {
    AddOnce(_assets, type.name, type);
}

void Registry::AddExpander(std::string_view key, Expander expander) {
    AddOnce(_expanders, key, std::move(expander));
}

const ComponentType* Registry::FindComponent(std::string_view name) const {
    return FindIn(_components, name);
}

const AssetType* Registry::FindAsset(std::string_view name) const {
    return FindIn(_assets, name);
}

const AssetType* Registry::FindAssetByExtension(std::string_view extension) const {
    for (const auto& [name, type] : _assets) {
        // Asset classes without a file ending have an empty extension, which a file without an
        // ending would otherwise match.
        if (!extension.empty() && type.extension == extension) {
            return &type;
        }
    }
    return nullptr;
}

const Expander* Registry::FindExpander(std::string_view key) const {
    return FindIn(_expanders, key);
}

} // namespace Host
