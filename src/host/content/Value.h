#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/Node.h"
#include "host/content/Template.h"

namespace Host {

class Component;
class Object;

/// Where a node is being read: for resolving references and for naming the place in an error.
struct ReadContext {
    /// The object whose component is being read; null in an asset.
    Object* object = nullptr;
    /// The root of the template or scene, beyond which no reference reaches.
    Object* root = nullptr;
    /// The component's or asset's class.
    std::string_view typeName{};
};

/// One authored value on its way into a field. Every accessor fails with file, line and object path when the value is
/// not what it should be.
class Value {
public:
    using ComponentTest = bool (*)(const Component&);

    Value(const Node& node, const ReadContext& context, std::string_view field)
        : _node(node), _context(context), _field(field) {}

    const Node& GetNode() const { return _node; }
    const ReadContext& Context() const { return _context; }

    [[noreturn]] void Fail(std::string_view message) const;

    /// A part of this value: one of its items or entries.
    Value Inner(const Node& node) const { return {node, _context, _field}; }

    /// True for the word `none`, which leaves a reference empty.
    bool IsNone() const { return _node.Text() == "none"; }

    const std::string& AsText() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    std::span<const Node> AsList() const;
    std::span<const Node> AsList(std::size_t length) const;
    std::span<const Node::Entry> AsMap() const;
    /// The position of the value among the names.
    std::size_t AsChoice(std::span<const std::string_view> names) const;

    Object& AsObject() const;
    Component& AsComponent(ComponentTest test, std::string_view typeName) const;
    /// The object whose descendants a value of the form "Path/*" stands for, or null for any other value.
    Object* AsWildcard() const;
    Asset& AsAsset(const AssetType& type) const;
    const Blueprint& AsBlueprint() const;

private:
    Object& Resolve(std::string_view path) const;

    const Node& _node;
    ReadContext _context;
    std::string_view _field;
};

} // namespace Host
