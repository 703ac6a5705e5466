#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// What the game has asked of the world outside: adverts, analytics, sounds and haptics. It is kept only once a test
/// or the playtest driver has switched it on.
namespace Host::Journal {

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct Entry {
    using Argument = std::variant<std::string, int, float>;

    std::string call;
    std::vector<Argument> args;
    Attributes attributes;
};

void SwitchOn();

void Record(std::string_view call, std::initializer_list<std::variant<std::string_view, int, float>> args,
            const Attributes& attributes = {});

/// The entries since the last call.
std::vector<Entry> Take();

} // namespace Host::Journal
