/*
 * Reads and writes the fields of an Archive as a JSON tree. Both directions keep a stack of open
 * nodes: a field is looked up in or added to the innermost one, entering a record, list or item
 * pushes a node, and Leave pops it. The reader checks the kind of each value and throws on a
 * mismatch, while the writer builds the whole tree before it is turned into text.
 */
#include "host/storage/JsonArchive.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Host {

namespace {

// Map decides the order of an object's keys and Real the type of its fractions; reader and writer
// differ in just these two.
template <template <class, class, class...> class Map, class Real>
using Json = nlohmann::basic_json<Map, std::vector, std::string, bool, std::int64_t, std::uint64_t, Real>;

class JsonReader final : public Archive {
public:
    /// The widest real there is, so that an absurd number spoils one field and not the whole file.
    using Tree = Json<std::map, long double>;

    // The stack points into the given tree, which must outlive the reader. The root has to be an
    // object because fields are found by name.
    explicit JsonReader(const Tree& root) : _open{&Expect(root, &Tree::is_object, "the file", "an object")} {}

    void Field(std::string_view name, bool& value) override {
        if (const Tree* node = Find(name, &Tree::is_boolean, "true or false")) {
            value = node->get<bool>();
        }
    }

    void Field(std::string_view name, int& value) override { ReadNumber(name, value); }
    void Field(std::string_view name, float& value) override { ReadNumber(name, value); }

    void Field(std::string_view name, std::string& value) override {
        if (const Tree* node = Find(name, &Tree::is_string, "a text")) {
            value = node->get<std::string>();
        }
    }

private:
    using KindTest = bool (Tree::*)() const noexcept;

    // The name and kind make up the message, as in "volume is not a number".
    static const Tree& Expect(const Tree& node, KindTest isOfKind, std::string_view name, std::string_view kind) {
        if (!(node.*isOfKind)()) {
            throw std::runtime_error(fmt::format("{} is not {}", name, kind));
        }
        return node;
    }

    /// Null, which is how a number that is not finite is written, counts as missing.
    const Tree* Find(std::string_view name, KindTest isOfKind, std::string_view kind) const {
        const auto node = _open.back()->find(name);
        return node == _open.back()->end() || node->is_null() ? nullptr : &Expect(*node, isOfKind, name, kind);
    }

    template <class Number>
    void ReadNumber(std::string_view name, Number& value) const {
        if (const Tree* node = Find(name, &Tree::is_number, "a number")) {
            using Limits = std::numeric_limits<Number>;
            // Clamped before the cast, since converting an out-of-range real to an int is
            // undefined. For an int field, 1e30 becomes the largest int and 2.7 becomes 2.
            value =
                static_cast<Number>(std::clamp<long double>(node->get<long double>(), Limits::lowest(), Limits::max()));
        }
    }

    // Nothing is pushed for a missing node, so a caller that gets false must not call Leave.
    // Archive::Field returns early in that case.
    bool Enter(const Tree* node) {
        if (node) {
            _open.push_back(node);
        }
        return node != nullptr;
    }

    bool EnterRecord(std::string_view name) override { return Enter(Find(name, &Tree::is_object, "an object")); }

    bool EnterList(std::string_view name, std::size_t& count) override {
        const Tree* list = Find(name, &Tree::is_array, "a list");
        // A missing list leaves the count, and so the caller's records, as they were.
        count = list ? list->size() : count;
        return Enter(list);
    }

    void EnterItem(std::size_t index) override {
        // Expect returns a reference, so there is always a node to push, and the Leave that
        // follows each item is matched.
        Enter(&Expect(_open.back()->at(index), &Tree::is_object, "an item of a list", "an object"));
    }

    void Leave() override { _open.pop_back(); }

    std::vector<const Tree*> _open;
};

class JsonWriter final : public Archive {
public:
    std::string Text() const { return _root.dump(2); }

    void Field(std::string_view name, bool& value) override { Add(name) = value; }
    void Field(std::string_view name, int& value) override { Add(name) = value; }
    void Field(std::string_view name, float& value) override { Add(name) = value; }
    void Field(std::string_view name, std::string& value) override { Add(name) = value; }

private:
    /// Keeps the fields in order, and writes a float with no more digits than it has.
    using Tree = Json<nlohmann::ordered_map, float>;

    // Creates the key if it is new; a name used twice in one record overwrites the first value.
    Tree& Add(std::string_view name) { return (*_open.back())[std::string(name)]; }

    bool EnterRecord(std::string_view name) override {
        // Assigning an empty object first means that a record without fields is written as {} and
        // not as null, which the reader would take for missing.
        _open.push_back(&(Add(name) = Tree::object()));
        return true;
    }

    bool EnterList(std::string_view name, std::size_t& /*count*/) override {
        // An empty list is written as [], so loading it empties the records instead of keeping the
        // old ones.
        _open.push_back(&(Add(name) = Tree::array()));
        return true;
    }

    void EnterItem(std::size_t /*index*/) override { _open.push_back(&_open.back()->emplace_back(Tree::object())); }
    void Leave() override { _open.pop_back(); }

    Tree _root = Tree::object();
    // The pointers hold while the tree grows, because only the innermost open node gains children.
    // That may move its finished children, but none of the nodes on the stack.
    std::vector<Tree*> _open{&_root};
};

} // namespace

void ReadJson(const std::string& text, const std::function<void(Archive&)>& contents) {
    // The last argument turns off the parser's exceptions; bad text gives a discarded value
    // instead, which gets a plain message below.
    const auto root = JsonReader::Tree::parse(text, nullptr, false);
    if (root.is_discarded()) {
        throw std::runtime_error("it is not JSON");
    }
    JsonReader reader(root);
    // Values are assigned as they are read, so a throw halfway leaves the earlier fields already
    // changed.
    contents(reader);
}

std::string WriteJson(const std::function<void(Archive&)>& contents) {
    JsonWriter writer;
    contents(writer);
    return writer.Text();
}

} // namespace Host
