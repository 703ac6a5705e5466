#pragma once

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace Karvel::Scripts::Regional {

/// The number, when the text is a 32-bit integer: blanks around it and a sign before it are allowed, and nothing else.
inline std::optional<int> ParseInteger(std::string_view text) {
    const auto isBlank = [](char each) { return std::isspace(static_cast<unsigned char>(each)) != 0; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) {
            return std::nullopt;
        }
    }
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace Karvel::Scripts::Regional
