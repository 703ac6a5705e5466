/*
 * Converts a node into the type that a field or caller expects, and fails with the place of the
 * fault when it does not fit. Plain values come straight from the node. References to objects and
 * components are resolved by name from the object in the context and must stay within its root,
 * while assets and blueprints are looked up in the run's Library.
 */
#include "host/content/Value.h"

#include <charconv>

#include <fmt/format.h>

#include "host/content/Library.h"
#include "host/engine/PerRun.h"
#include "host/scene/Component.h"

namespace Host {
namespace {

// The object must be the root or lie below it, since the recursion ends only at the root. It gives
// paths such as "Ship/Hull/Door".
std::string PathFrom(const Object& root, const Object& object) {
    return &object == &root ? root.Name() : PathFrom(root, *object.Parent()) + "/" + object.Name();
}

std::string Quoted(const Node& node) {
    return node.IsScalar() ? "'" + node.Text() + "'" : node.IsList() ? "a list" : "a map";
}

/// Looks at and below the object, then further and further up.
Object* FindAround(Object& object, const Object& root, std::string_view name) {
    const Object* searched = nullptr;
    // Each step makes the scope just finished the searched one and moves on to its parent. From
    // Door in Hull in the root Ship, the scopes are Door, Hull and Ship; the loop ends once Ship
    // itself has been searched, before the scope above it is used.
    for (Object* scope = &object; searched != &root; searched = std::exchange(scope, scope->Parent())) {
        if (Object* found = scope->Name() == name ? scope : FindNearest(*scope, name, searched)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Builds the message from the outside in, and Node::Fail adds file and line in front:
// "ship.yaml:12: Ship/Door: Lock.key: expected a text, not a list". Parts that are not known are
// left out.
void Value::Fail(std::string_view message) const {
    std::string place = _context.object ? PathFrom(*_context.root, *_context.object) + ": " : "";
    if (!_context.typeName.empty() || !_field.empty()) {
        const bool hasBoth = !_context.typeName.empty() && !_field.empty();
        place += fmt::format("{}{}{}: ", _context.typeName, hasBoth ? "." : "", _field);
    }
    _node.Fail(place.append(message));
}

const std::string& Value::AsText() const {
    if (!_node.IsScalar()) {
        Fail("expected a text, not " + Quoted(_node));
    }
    return _node.Text();
}

float Value::AsFloat() const {
    const std::optional<float> number = _node.AsNumber();
    if (!number) {
        Fail("expected a number, not " + Quoted(_node));
    }
    return *number;
}

int Value::AsInt() const {
    // Reads the text rather than the node's float, which could not hold 16777217 exactly. "1.5"
    // fails because reading stops at the point, and a list or a map because its text is empty.
    const std::string& text = _node.Text();
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *rest != '\0') {
        Fail("expected a whole number, not " + Quoted(_node));
    }
    return number;
}

bool Value::AsBool() const {
    constexpr std::string_view Names[]{"false", "true"};
    // The index in Names is the answer, so "true" must stay second. Other spellings, such as
    // "yes", fail.
    return AsChoice(Names) == 1;
}

std::span<const Node> Value::AsList() const {
    if (!_node.IsList()) {
        Fail("expected a list, not " + Quoted(_node));
    }
    return _node.Items();
}

std::span<const Node> Value::AsList(std::size_t length) const {
    if (AsList().size() != length) {
        Fail(fmt::format("expected a list of {}, not of {}", length, _node.Items().size()));
    }
    return _node.Items();
}

std::span<const Node::Entry> Value::AsMap() const {
    if (!_node.IsMap()) {
        Fail("expected a map, not " + Quoted(_node));
    }
    return _node.Entries();
}

std::size_t Value::AsChoice(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, _node.Text());
    // An empty name marks an index that cannot be chosen. Without this test a list or a map, whose
    // text is empty, would match it. Such gaps still count: in {"a", "", "c"}, "c" gives 2.
    if (found == names.end() || found->empty()) {
        std::vector<std::string_view> allowed;
        std::ranges::remove_copy(names, std::back_inserter(allowed), "");
        Fail(fmt::format("expected one of {}, not {}", fmt::join(allowed, ", "), Quoted(_node)));
    }
    return static_cast<std::size_t>(found - names.begin());
}

Object& Value::AsObject() const {
    return Resolve(AsText());
}

Component& Value::AsComponent(ComponentTest test, std::string_view typeName) const {
    const std::string_view text = AsText();
    const std::size_t hash = text.find('#');
    const Object& object = Resolve(text.substr(0, hash));
    for (const auto& component : object.Components()) {
        // "Door#left" asks for the component tagged "left" on Door; without a "#" the first one
        // that passes the test is taken.
        if (test(*component) && (hash == std::string_view::npos || component->Tag() == text.substr(hash + 1))) {
            return *component;
        }
    }
    Fail(fmt::format("'{}' leads to {}, which has no such {}", text, PathFrom(*_context.root, object), typeName));
}

Object* Value::AsWildcard() const {
    const std::string_view text = _node.Text();
    return text.ends_with("/*") ? &Resolve(text.substr(0, text.size() - 2)) : nullptr;
}

Asset& Value::AsAsset(const AssetType& type) const {
    Library& library = PerRun<Library>();
    // Only a class without a file ending can be written in place; for others a map fails in
    // AsText.
    const bool isInPlace = _node.IsMap() && type.extension.empty();
    Asset* asset = isInPlace ? &library.AssetInPlace(_node, type) : library.FindAsset(AsText(), type);
    if (!asset) {
        Fail(fmt::format("there is no {} at {}", type.name, Quoted(_node)));
    }
    if (!type.isInstance(*asset)) {
        Fail(fmt::format("{} is not a {}", Quoted(_node), type.name));
    }
    return *asset;
}

const Blueprint& Value::AsBlueprint() const {
    const Blueprint* blueprint = PerRun<Library>().FindBlueprint(AsText());
    // A file with an `asset` key at its root describes an asset, so it does not count as a
    // template.
    if (!blueprint || blueprint->root.Find("asset")) {
        Fail("there is no template at " + Quoted(_node));
    }
    return *blueprint;
}

Object& Value::Resolve(std::string_view path) const {
    if (!_context.object) {
        Fail("an asset cannot refer to an object");
    }
    const std::size_t slash = path.find('/');
    Object* found = nullptr;
    if (path.starts_with('.')) {
        found = _context.object->FindObject(path);
    } else {
        // Only the first name is searched for around the object; the rest is followed down from
        // there. "Hull/Door/Lock" finds Hull, then asks it for "Door/Lock".
        found = FindAround(*_context.object, *_context.root, path.substr(0, slash));
        if (found && slash != std::string_view::npos) {
            found = found->FindObject(path.substr(slash + 1));
        }
    }
    // A match outside the root is treated as missing, so a reference cannot lead out of its own
    // tree.
    if (!found || !found->IsInside(*_context.root)) {
        Fail(fmt::format("there is no object '{}'", path));
    }
    return *found;
}

} // namespace Host
