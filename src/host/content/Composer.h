#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/content/Node.h"

namespace Host {

class Library;

/// Works includes, parameters, shorthands and overrides into an object or an asset, leaving a plain tree.
class Composer {
public:
    explicit Composer(Library& library) : _library(library) {}

    /// A whole file, with the defaults of its parameters.
    Node ComposeFile(const Node& file);
    Node Compose(const Node& node) { return Apply(Node(), node); }

    /// Whether anything composed so far has included this resource.
    bool WasIncluded(const std::string& path) const { return _included.contains(path); }

private:
    Node Apply(Node base, const Node& layer);
    Node ApplyIncludes(Node base, const Node& paths, const Node& arguments);
    Node ApplyInclude(const Node& base, const Node& path, const Node& file, const Node& arguments);
    void ApplyChild(std::vector<Node::Entry>& children, std::string_view path, const Node& layer);
    void ApplyDescendant(std::vector<Node::Entry>& children, std::span<const std::string_view> names,
                         const Node& layer);

    Library& _library;
    /// By path and arguments. Sharing the nodes also lets equal includes share the assets written inside them.
    std::map<std::string, Node> _composed;
    std::set<std::string> _included;
    std::vector<std::string> _includeChain;
};

} // namespace Host
