/*
 * Flattens authored nodes into one tree by laying layers over a base. Apply works through a layer
 * in a fixed order: includes, shorthands, the layer's own keys, then overrides of children.
 * ApplyInclude and ApplyDescendant lead back into Apply, so nesting is resolved by recursion.
 * Those calls share the include chain, which detects cycles, and the store of composed includes.
 * Changed nodes are built anew, since stored ones may be shared.
 */
#include "host/content/Composer.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/content/Library.h"
#include "host/content/Parameters.h"
#include "host/engine/Engine.h"

namespace Host {
namespace {

using Entries = std::vector<Node::Entry>;
using Names = std::vector<std::string_view>;

Entries ChildrenOf(const Node& object) {
    const Node* children = object.Find("children");
    return children ? Entries(children->Entries().begin(), children->Entries().end()) : Entries();
}

Node WithChildren(const Node& object, Entries children) {
    Entries entries(object.Entries().begin(), object.Entries().end());
    std::erase_if(entries, [](const Node::Entry& entry) { return entry.key == "children"; });
    entries.push_back({"children", Node::Map(std::move(children), object.Source())});
    return Node::Map(std::move(entries), object.Source());
}

/// Narrows the level to the children of its least deep descendant of this name, and extends the route to that.
bool Descend(std::span<const Node::Entry>& level, std::string_view name, Names& route) {
    std::vector<std::pair<std::span<const Node::Entry>, Names>> queue{{level, route}};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // The span is copied out of the queue because emplace_back below can move the queue's
        // elements while this loop still runs.
        for (const Node::Entry& child : std::span(queue[i].first)) {
            Names childRoute = queue[i].second;
            childRoute.emplace_back(child.key);
            const Node* children = child.value.Find("children");
            const auto below = children ? children->Entries() : std::span<const Node::Entry>();
            if (child.key == name) {
                level = below;
                route = std::move(childRoute);
                return true;
            }
            // Going to the back means a whole level is tested before the next, so the shallowest
            // match wins, and the first listed among equals.
            queue.emplace_back(below, std::move(childRoute));
        }
    }
    return false;
}

/// Takes the newest include off the chain however its composing ends.
struct ChainLink {
    ~ChainLink() { chain.pop_back(); }

    std::vector<std::string>& chain;
};

} // namespace

Node Composer::ComposeFile(const Node& file) {
    return Compose(FillInParameters(file, Node()));
}

Node Composer::Apply(Node base, const Node& layer) {
    if (!layer.IsMap()) {
        layer.Fail("expected a map of components and children, or of an asset's fields");
    }
    const Node* arguments = layer.Find("with");
    if (const Node* paths = layer.Find("include")) {
        base = ApplyIncludes(std::move(base), *paths, arguments ? *arguments : Node());
    } else if (arguments) {
        arguments->Fail("'with' needs an 'include' beside it");
    }

    Entries own;
    for (const Node::Entry& entry : layer.Entries()) {
        if (const Expander* expand = App().Types().FindExpander(entry.key)) {
            // The expansion passes through Apply, so it may hold includes and children itself. It
            // lands on the base at once while plain keys wait in own, so those are merged later
            // even when written above the shorthand.
            base = Apply(std::move(base), (*expand)(entry.value));
        } else if (entry.key != "include" && entry.key != "with" && entry.key != "before" && entry.key != "children") {
            own.push_back(entry);
        }
    }
    base = Merge(base, Node::Map(std::move(own), layer.Source()));

    const Node* overrides = layer.Find("children");
    if (!overrides) {
        return base;
    }
    if (!overrides->IsMap()) {
        overrides->Fail("'children' must be a map of names to objects");
    }
    Entries children = ChildrenOf(base);
    for (const auto& [path, child] : overrides->Entries()) {
        ApplyChild(children, path, child);
    }
    return WithChildren(base, std::move(children));
}

Node Composer::ApplyIncludes(Node base, const Node& paths, const Node& arguments) {
    if (!arguments.IsMap()) {
        arguments.Fail("'with' must be a map of params to values");
    }
    std::vector<const Node*> parameters;
    for (const Node& path : paths.IsList() ? paths.Items() : std::span(&paths, 1)) {
        const Node* file = _library.FindResourceFile(path.Text());
        if (!file) {
            path.Fail(fmt::format("there is no resource '{}' to include", path.Text()));
        }
        parameters.push_back(file->Find("params"));
        base = ApplyInclude(base, path, *file, arguments);
    }
    for (const Node::Entry& argument : arguments.Entries()) {
        // All the included files share one set of arguments, so it is enough that one of them
        // declares the param. With `include: [Door, Sign]`, an argument `text` passes if only Sign
        // has it. The list is null for a file without params.
        if (std::ranges::none_of(parameters, [&](const Node* list) { return list && list->Find(argument.key); })) {
            argument.value.Fail(fmt::format("the included file has no param '{}'", argument.key));
        }
    }
    return base;
}

Node Composer::ApplyInclude(const Node& base, const Node& path, const Node& file, const Node& arguments) {
    // A file being composed directly is not on the chain, so one that includes itself is entered
    // once more and caught on the second include, as `A -> A`.
    if (std::ranges::find(_includeChain, path.Text()) != _includeChain.end()) {
        path.Fail(fmt::format("include cycle: {} -> {}", fmt::join(_includeChain, " -> "), path.Text()));
    }
    _includeChain.push_back(path.Text());
    const ChainLink link{_includeChain};
    _included.insert(path.Text());

    // Here the result depends on the base as well, so it cannot be stored under path and arguments
    // alone.
    if (!base.Entries().empty()) {
        return Apply(base, FillInParameters(file, arguments));
    }
    std::string key = path.Text() + Fingerprint(arguments);
    if (const auto known = _composed.find(key); known != _composed.end()) {
        return known->second;
    }
    // Nothing is stored until Compose returns, so a failure leaves no entry behind.
    return _composed.emplace(std::move(key), Compose(FillInParameters(file, arguments))).first->second;
}

// A bare name means a direct child, which may be new. In a path with a slash each part is searched
// for at any depth and must exist. With Handle inside Door, `./Handle` gives the route Door,
// Handle, while plain `Handle` would add a new object beside Door.
void Composer::ApplyChild(Entries& children, std::string_view path, const Node& layer) {
    if (path.find('/') == std::string_view::npos) {
        ApplyDescendant(children, std::span(&path, 1), layer);
        return;
    }
    // The route points into the tree as it is now, so that must outlive the change.
    const Entries before = children;
    std::span<const Node::Entry> level = before;
    Names route;
    for (std::size_t start = 0; start < path.size();) {
        const std::string_view name = path.substr(start, path.find('/', start) - start);
        if (name != "." && !Descend(level, name, route)) {
            layer.Fail(fmt::format("there is no object '{}' for '{}' to override", name, path));
        }
        start += name.size() + 1;
    }
    if (route.empty()) {
        layer.Fail(fmt::format("'{}' names no object", path));
    }
    ApplyDescendant(children, route, layer);
}

void Composer::ApplyDescendant(Entries& children, std::span<const std::string_view> names, const Node& layer) {
    const auto existing = std::ranges::find(children, names.front(), &Node::Entry::key);
    if (names.size() > 1) {
        // Every name but the last must exist by now. ApplyChild sees to that by passing either a
        // single name or a route that Descend has found.
        Entries grandchildren = ChildrenOf(existing->value);
        ApplyDescendant(grandchildren, names.subspan(1), layer);
        existing->value = WithChildren(existing->value, std::move(grandchildren));
        return;
    }

    // The old node is copied before it is erased. Erasing yields the position it held, so an
    // overridden child keeps its place, while a new one goes last.
    const Node base = existing == children.end() ? Node() : existing->value;
    auto place = existing == children.end() ? existing : children.erase(existing);
    if (layer.Text() == "remove") {
        return;
    }
    if (const Node* sibling = layer.Find("before")) {
        // The child itself is already off the list, so it cannot be placed before itself.
        place = std::ranges::find(children, sibling->Text(), &Node::Entry::key);
        if (place == children.end()) {
            sibling->Fail(fmt::format("there is no sibling '{}' to go before", sibling->Text()));
        }
    }
    children.insert(place, {std::string(names.front()), Apply(base, layer)});
}

} // namespace Host
