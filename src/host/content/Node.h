#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// Where a node was written.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "file:line"
    std::string ToString() const;
};

/// An immutable piece of a content file: a scalar, a list, or a map that keeps its order. Copies share their data.
/// A key without a value reads as an empty map.
// NOLINTNEXTLINE(bugprone-forward-declaration-namespace): YAML declares a Node of its own
class Node {
public:
    struct Entry;

    /// An empty map.
    Node();

    static Node Scalar(std::string text, SourceLine source);
    static Node Number(float number, SourceLine source);
    static Node List(std::vector<Node> items, SourceLine source);
    static Node Map(std::vector<Entry> entries, SourceLine source);

    /// Both read YAML; a syntax error is fatal and names the line.
    static Node Parse(const std::string& text, const std::string& fileName);
    static Node ParseFile(const std::filesystem::path& file, const std::string& shownName);

    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    /// Each is empty for a node of another kind.
    const std::string& Text() const;
    std::optional<float> AsNumber() const;
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    const Node* Find(std::string_view key) const;

    const SourceLine& Source() const;
    /// The same for every copy of a node.
    const void* Identity() const { return _data.get(); }

    /// Throws a FatalError that names the file and the line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Data;

    explicit Node(Data data);

    std::shared_ptr<const Data> _data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

/// The base with the overrides laid over it: maps merge key by key, anything else is replaced.
Node Merge(const Node& base, const Node& overrides);

} // namespace Host
