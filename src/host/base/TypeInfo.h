#pragma once

#include <string_view>

namespace Host {

/// Identifies and names a type, also one that is only declared. There is one per type: compare addresses.
struct TypeInfo {
    std::string_view name;
};

namespace Detail {

/// The last, unqualified name in a compiler's function signature that ends in "= Some::Name]".
constexpr std::string_view TemplateArgumentName(std::string_view signature) {
    signature.remove_suffix(1);
    signature = signature.substr(signature.find("= ") + 2);
    const auto scope = signature.ends_with('>') ? std::string_view::npos : signature.rfind("::");
    return scope == std::string_view::npos ? signature : signature.substr(scope + 2);
}

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <class T>
inline constexpr TypeInfo TypeInfoOf{TemplateArgumentName(TypeSignature<T>())};

} // namespace Detail

template <class T>
constexpr const TypeInfo& TypeOf() {
    return Detail::TypeInfoOf<T>;
}

} // namespace Host
