/*
 * Implements nodes as handles on shared, constant data, which makes copying cheap and lets a
 * pointer comparison show that a node is unchanged. The factories fill only the fields of their
 * own kind, so the getters need no check of the kind. Merge builds new maps from existing entries
 * and leaves both of its inputs as they were.
 */
#include "host/content/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host {

struct Node::Data {
    enum class Kind { Scalar, List, Map };

    Kind kind = Kind::Map;
    std::optional<float> number{};
    SourceLine source{};
    std::string text{};
    std::vector<Node> items{};
    std::vector<Entry> entries{};
};

std::string SourceLine::ToString() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

Node::Node() : Node(Data{}) {}

// Copies share this one allocation; a node that was moved from holds none, so nothing may be asked
// of it.
Node::Node(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Scalar(std::string text, SourceLine source) {
    float number = 0;
    const char* const end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    // The number must use up the whole text: "1.5" is a number, "1.5m" is only text. from_chars
    // also accepts "inf" and "nan", which the last test keeps out.
    const bool isNumber = error == std::errc() && rest == end && std::isfinite(number);
    return Node(Data{.kind = Data::Kind::Scalar,
                     .number = isNumber ? std::optional(number) : std::nullopt,
                     .source = std::move(source),
                     .text = std::move(text)});
}

Node Node::Number(float number, SourceLine source) {
    // Going through the text keeps text and number in step; fmt writes the shortest text that
    // reads back as the same float.
    return Scalar(fmt::format("{}", number), std::move(source));
}

Node Node::List(std::vector<Node> items, SourceLine source) {
    return Node(Data{.kind = Data::Kind::List, .source = std::move(source), .items = std::move(items)});
}

Node Node::Map(std::vector<Entry> entries, SourceLine source) {
    return Node(Data{.kind = Data::Kind::Map, .source = std::move(source), .entries = std::move(entries)});
}

bool Node::IsScalar() const {
    return _data->kind == Data::Kind::Scalar;
}

bool Node::IsList() const {
    return _data->kind == Data::Kind::List;
}

bool Node::IsMap() const {
    return _data->kind == Data::Kind::Map;
}

const std::string& Node::Text() const {
    return _data->text;
}

std::optional<float> Node::AsNumber() const {
    return _data->number;
}

std::span<const Node> Node::Items() const {
    return _data->items;
}

std::span<const Node::Entry> Node::Entries() const {
    return _data->entries;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(_data->entries, key, &Entry::key);
    // The pointer leads into the shared data, so it is good only while some copy of this node
    // lives.
    return found == _data->entries.end() ? nullptr : &found->value;
}

const SourceLine& Node::Source() const {
    return _data->source;
}

void Node::Fail(std::string_view message) const {
    throw FatalError(fmt::format("{}: {}", Source().ToString(), message));
}

Node Merge(const Node& base, const Node& overrides) {
    if (!base.IsMap() || !overrides.IsMap()) {
        return overrides;
    }
    // A key written without a value thus leaves the base's map as it is instead of emptying it.
    if (overrides.Entries().empty() && !base.Entries().empty()) {
        return base;
    }
    std::vector<Node::Entry> entries(base.Entries().begin(), base.Entries().end());
    for (const Node::Entry& entry : overrides.Entries()) {
        const auto existing = std::ranges::find(entries, entry.key, &Node::Entry::key);
        // Only a scalar can match, as other kinds have an empty text. With {a: 1, b: 2} below {b:
        // remove, c: 3} the result is {a: 1, c: 3}; removing a key that the base lacks does
        // nothing.
        if (entry.value.Text() == "remove") {
            if (existing != entries.end()) {
                entries.erase(existing);
            }
        } else if (existing == entries.end()) {
            entries.push_back(entry);
        } else {
            existing->value = Merge(existing->value, entry.value);
        }
    }
    return Node::Map(std::move(entries), overrides.Source());
}

} // namespace Host
