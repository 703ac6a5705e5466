#pragma once

#include <bit>
#include <string_view>

namespace Host::Utf8 {

constexpr bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

/// Takes the first character off a text that is not empty. Malformed bytes give some character, and are used up.
constexpr char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7Fu >> length);
    text.remove_prefix(1);
    for (int taken = 1; taken < length && !text.empty() && IsContinuation(text.front()); ++taken) {
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace Host::Utf8
