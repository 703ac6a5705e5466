/*
 * Wraps a YAML tree so that recipe code reads checked values, and a wrong one ends in a
 * RecipeError with file and line. Load makes the root; lookups, Items and Members hand the file
 * path on to each child, so that Fail can name the place at any depth. The readers throw on a
 * value of the wrong kind rather than fall back to a default.
 */
#include "sound/Entry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace Sound {

RecipeError::RecipeError(const std::filesystem::path& file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), std::max(line, 1), problem)) {}

Entry Entry::Load(const std::filesystem::path& file) {
    try {
        return {YAML::LoadFile(file.string()), file};
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so it has to be caught first.
        throw RecipeError(file, 1, "cannot be read");
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0.
        throw RecipeError(file, error.mark.line + 1, error.msg);
    }
}

bool Entry::Has(const std::string& key) const {
    RequireMap();
    // Indexing a const node does not insert a missing key.
    return _node[key].IsDefined();
}

Entry Entry::operator[](const std::string& key) const {
    if (!Has(key)) {
        Fail(fmt::format("'{}' is missing", key));
    }
    return {_node[key], _file};
}

void Entry::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // The complaint uses the position of the value, since Members gives keys as plain
            // strings.
            value.Fail(fmt::format("unknown key '{}'", key));
        }
    }
}

std::vector<Entry> Entry::Items() const {
    if (!_node.IsSequence()) {
        Fail("expected a list");
    }
    std::vector<Entry> items;
    for (const YAML::Node& item : _node) {
        items.push_back({item, _file});
    }
    return items;
}

std::vector<std::pair<std::string, Entry>> Entry::Members() const {
    RequireMap();
    std::vector<std::pair<std::string, Entry>> members;
    for (const auto& member : _node) {
        members.emplace_back(member.first.Scalar(), Entry(member.second, _file));
    }
    return members;
}

std::string Entry::Text() const {
    if (!_node.IsScalar()) {
        Fail("expected text");
    }
    return _node.Scalar();
}

std::vector<std::string> Entry::Words() const {
    std::istringstream text(Text());
    std::vector<std::string> words(std::istream_iterator<std::string>{text}, {});
    if (words.empty()) {
        Fail("expected at least one word");
    }
    return words;
}

double Entry::Number(Range range) const {
    double value = 0;
    // NaN compares false with both limits, so it needs its own test.
    if (!YAML::convert<double>::decode(_node, value) || std::isnan(value) || value < range.Least ||
        value > range.Most) {
        Fail(fmt::format("expected a number from {} to {}", range.Least, range.Most));
    }
    return value;
}

void Entry::Optional(const std::string& key, double& value, Range range) const {
    if (Has(key)) {
        value = (*this)[key].Number(range);
    }
}

void Entry::Optional(const std::string& key, bool& value) const {
    if (Has(key) && !YAML::convert<bool>::decode(_node[key], value)) {
        (*this)[key].Fail("expected true or false");
    }
}

void Entry::Fail(std::string_view problem) const {
    throw RecipeError(_file, _node.Mark().line + 1, problem);
}

void Entry::RequireMap() const {
    if (!_node.IsMap()) {
        Fail("expected keys with values");
    }
}

} // namespace Sound
