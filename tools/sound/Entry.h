#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace Sound {

/// A fault in a recipe, worded as "file:line: what is wrong".
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::filesystem::path& file, int line, std::string_view problem);
};

/// The values that a number in a recipe may take.
struct Range {
    double Least;
    double Most;
};

namespace Ranges {
constexpr Range Seconds{0, 30};
constexpr Range Duration{0.0005, 30};
constexpr Range Hertz{0.1, 18000};
constexpr Range Decibels{-60, 24};
constexpr Range Fraction{0, 1};
} // namespace Ranges

/// A value in a recipe that knows where it was written, so that every complaint names the place.
class Entry {
public:
    static Entry Load(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return _file; }
    bool Has(const std::string& key) const;
    Entry operator[](const std::string& key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::vector<Entry> Items() const;
    std::vector<std::pair<std::string, Entry>> Members() const;
    std::string Text() const;
    std::vector<std::string> Words() const;
    double Number(Range range) const;

    /// Each leaves `value` as it is when the key is absent.
    void Optional(const std::string& key, double& value, Range range) const;
    void Optional(const std::string& key, bool& value) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Entry(const YAML::Node& node, std::filesystem::path file) : _node(node), _file(std::move(file)) {}
    void RequireMap() const;

    YAML::Node _node;
    std::filesystem::path _file;
};

} // namespace Sound
