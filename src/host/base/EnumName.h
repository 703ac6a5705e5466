/*
 * Finds enumerator names at compile time from the text the compiler gives a template function's
 * signature. EnumNames holds one entry for each value in a fixed range, and EnumName looks a value
 * up there.
 */
#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/base/TypeInfo.h"

namespace Host {

/// Enumerators are found by name between these values.
inline constexpr int LowestEnumValue = -1;
// With the lowest at -1 this covers -1 to 40; raising it adds template instantiations for each
// enum used.
inline constexpr int EnumValueCount = 42;

namespace Detail {

template <auto Value>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view name = TemplateArgumentName(ValueSignature<Value>());
    // A value without an enumerator shows as a number or a cast such as (Kind)7. A name like
    // Stage2 also ends in a digit, but starts with a letter and has no bracket.
    const bool isBareNumber =
        name.back() >= '0' && name.back() <= '9' && (name.find(')') != std::string_view::npos || name.front() < 'A');
    return isBareNumber ? std::string_view{} : name;
}

template <class Enum, int... Index>
constexpr auto EnumeratorNames(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Index + LowestEnumValue)>()...};
}

} // namespace Detail

/// The enumerators' names by value, starting at LowestEnumValue; empty where a value has none.
template <class Enum>
inline constexpr auto EnumNames = Detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, EnumValueCount>{});

template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - LowestEnumValue;
    // Value 41 gives index 42 and so an empty name.
    return index >= 0 && index < EnumValueCount ? EnumNames<Enum>[static_cast<std::size_t>(index)] : std::string_view{};
}

} // namespace Host
