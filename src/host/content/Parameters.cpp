/*
 * Puts arguments into a file that declares `params`, and writes arguments as a text for
 * comparison. The parameters are settled first, in the order of their declaration, then the rest
 * of the file is walked once. Each subtree in which nothing was replaced is handed back as the
 * same node, so its identity survives.
 */
#include "host/content/Parameters.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Host {
namespace {

// Holds the settled parameters and replaces their names throughout a node tree.
class Substitution {
public:
    void Define(std::string name, Node value) { _values.push_back({std::move(name), std::move(value)}); }

    Node Apply(const Node& node) const {
        if (node.IsScalar()) {
            return ApplyToScalar(node);
        }
        bool changed = false;
        const auto apply = [&](const Node& part) {
            Node result = Apply(part);
            // Identity is compared, not content: a part counts as unchanged only if Apply returned
            // that very node.
            changed |= result.Identity() != part.Identity();
            return result;
        };
        if (node.IsList()) {
            std::vector<Node> items;
            std::ranges::transform(node.Items(), std::back_inserter(items), apply);
            return changed ? Node::List(std::move(items), node.Source()) : node;
        }
        std::vector<Node::Entry> entries;
        for (const Node::Entry& entry : node.Entries()) {
            // A key has no source line of its own, so a fault in it is reported at its value. Only
            // the `${name}` form works in keys.
            entries.push_back({Interpolate(entry.key, entry.value), apply(entry.value)});
            changed |= entries.back().key != entry.key;
        }
        return changed ? Node::Map(std::move(entries), node.Source()) : node;
    }

private:
    Node ApplyToScalar(const Node& node) const {
        const std::string& text = node.Text();
        // A scalar that is nothing but `$name` becomes the whole value, which may be a list or a
        // map. A lone "$" or "$a-b" does not count and stays text.
        if (text.size() > 1 && text[0] == '$' &&
            std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
            return Find(text.substr(1), node);
        }
        // The new scalar is read afresh, so "${n}0" with n = 5 becomes the number 50.
        return text.find("${") == std::string::npos ? node : Node::Scalar(Interpolate(text, node), node.Source());
    }

    std::string Interpolate(std::string text, const Node& where) const {
        for (std::size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
            const std::size_t end = text.find('}', start);
            if (end == std::string::npos) {
                where.Fail("'${' is not closed");
            }
            const Node& value = Find(text.substr(start + 2, end - start - 2), where);
            // A parameter declared without a default is an empty map, so it is refused here too
            // unless an argument was given.
            if (!value.IsScalar()) {
                where.Fail("a list or a map cannot stand inside a text");
            }
            text.replace(start, end + 1 - start, value.Text());
            // Skips the inserted text, so a "${" inside a value is not expanded again. In "a${n}b"
            // with n = "xyz", start goes from 1 to 4, the place of the "b".
            start += value.Text().size();
        }
        return text;
    }

    const Node& Find(const std::string& name, const Node& where) const {
        const auto found = std::ranges::find(_values, name, &Node::Entry::key);
        if (found == _values.end()) {
            where.Fail(fmt::format("'{}' is not among the file's params", name));
        }
        return found->value;
    }

    std::vector<Node::Entry> _values;
};

} // namespace

Node FillInParameters(const Node& file, const Node& arguments) {
    const Node* parameters = file.Find("params");
    if (!parameters) {
        return file;
    }
    // A default may use the parameters before it.
    Substitution substitution;
    for (const auto& [name, fallback] : parameters->Entries()) {
        const Node* argument = arguments.Find(name);
        // Arguments go in as they are; only defaults are filled in. With `size: 2` and `label:
        // "${size}m"`, the argument size = 3 makes label "3m".
        substitution.Define(name, argument ? *argument : substitution.Apply(fallback));
    }
    std::vector<Node::Entry> rest;
    std::ranges::copy_if(file.Entries(), std::back_inserter(rest), [](auto& entry) { return entry.key != "params"; });
    return substitution.Apply(Node::Map(std::move(rest), file.Source()));
}

std::string Fingerprint(const Node& arguments) {
    if (arguments.IsScalar()) {
        // The length shows where a text ends: the list [1, 23] gives "[1:12:23;" but [12, 3] gives
        // "[2:121:3;".
        return fmt::format("{}:{}", arguments.Text().size(), arguments.Text());
    }
    std::string text = arguments.IsList() ? "[" : "{";
    for (const Node& item : arguments.Items()) {
        text += Fingerprint(item);
    }
    for (const auto& [key, value] : arguments.Entries()) {
        text += key + "=" + Fingerprint(value);
    }
    return text + ";";
}

} // namespace Host
