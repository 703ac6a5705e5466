/*
 * Turns YAML text into nodes in a single pass over yaml-cpp's events. Lists and maps wait on a
 * stack until their end event, because a node cannot change once it is made; each finished node
 * then goes into the innermost open one, or becomes the result when none is open. Anchored nodes
 * are remembered, so an alias shares the data of its anchor.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include "host/base/Fault.h"
#include "host/content/Node.h"

namespace Host {
namespace {

/// Builds nodes straight from the parser's events, which is much faster than going through the library's own tree.
class NodeParser final : public YAML::EventHandler {
public:
    explicit NodeParser(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    Node Parse(std::istream& text) {
        // Text without a document brings no node events, and this empty map is then the result.
        // One call handles one document, so any later ones are not read.
        _result = Node::Map({}, {_file, 1});
        try {
            YAML::Parser(text).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            // Syntax errors and the alias error thrown below both arrive here and get the file's
            // name and line.
            throw FatalError(fmt::format("{}: {}", At(error.mark).ToString(), error.msg));
        }
        return _result;
    }

private:
    /// A list or a map that has not ended yet; a map's items are its keys and values in turn.
    struct Open {
        SourceLine source;
        // Kept until the end event, since the finished node is what gets stored under it.
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // The parser places a missing value where the next thing starts; its key is nearer to the truth.
        const bool followsKey = !_open.empty() && !_open.back().items.empty();
        Add(Node::Map({}, followsKey ? _open.back().items.back().Source() : At(mark)), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        // The anchor of a list or map is stored only when that ends, so an alias within it finds
        // nothing yet. A node that contained itself could not be built.
        if (found == _anchors.end()) {
            throw YAML::Exception(mark, "an alias lies inside its own anchor");
        }
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The tag is dropped, so a quoted "12" has a number just like a plain 12.
        Add(Node::Scalar(value, At(mark)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        _open.push_back({At(mark), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        _open.push_back({At(mark), anchor, {}});
    }

    void OnSequenceEnd() override {
        // It must leave the stack before Add runs, or the list would be put into itself rather
        // than into its parent.
        Open list = Close();
        Add(Node::List(std::move(list.items), list.source), list.anchor);
    }

    void OnMapEnd() override {
        const Open map = Close();
        std::vector<Node::Entry> entries;
        entries.reserve(map.items.size() / 2);
        // {a: 1, b: 2} arrives as a, 1, b, 2: keys stand at even places, each with its value right
        // after it.
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            // This also refuses a list, a map or a null as a key, since their text is empty.
            if (key.Text().empty()) {
                key.Fail("a key must be a word");
            }
            // Node::Find stops at the first match, so a second entry of the same name would go
            // unnoticed.
            if (std::ranges::find(entries, key.Text(), &Node::Entry::key) != entries.end()) {
                key.Fail(fmt::format("the key '{}' is given twice", key.Text()));
            }
            entries.push_back({key.Text(), map.items[i + 1]});
        }
        Add(Node::Map(std::move(entries), map.source), map.anchor);
    }

    // yaml-cpp counts lines from zero.
    SourceLine At(const YAML::Mark& mark) const { return {_file, mark.line + 1}; }

    Open Close() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // This has to come before the node is moved away below.
            _anchors.insert_or_assign(anchor, node);
        }
        if (_open.empty()) {
            _result = std::move(node);
        } else {
            _open.back().items.push_back(std::move(node));
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchors;
    Node _result;
};

} // namespace

Node Node::Parse(const std::string& text, const std::string& fileName) {
    std::istringstream stream(text);
    return NodeParser(fileName).Parse(stream);
}

Node Node::ParseFile(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory opens as a stream without an error, so it is tested for
    // separately.
    if (std::error_code ignored; !stream || std::filesystem::is_directory(file, ignored)) {
        throw FatalError(fmt::format("{}: cannot be read", file.string()));
    }
    return NodeParser(shownName).Parse(stream);
}

} // namespace Host
