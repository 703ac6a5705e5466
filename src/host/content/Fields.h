#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/base/EnumName.h"
#include "host/content/Value.h"
#include "host/math/Color.h"
#include "host/math/Curve.h"
#include "host/math/Gradient.h"
#include "host/scene/Component.h"

namespace Host {

/// Fills the authored fields of a component, an asset or a plain record from a map of the content.
/// A field of any type with a `Read` overload will do; a new type adds its overload in its own namespace.
class Fields {
public:
    explicit Fields(const Value& map);

    template <class T>
    void Required(std::string_view name, T& field) {
        Read(Value(Require(name), _map.Context(), name), field);
    }

    /// Leaves the field as it is, and answers false, when the content does not give it.
    template <class T>
    bool Optional(std::string_view name, T& field) {
        const Node* node = Take(name);
        if (node) {
            Read(Value(*node, _map.Context(), name), field);
        }
        return node != nullptr;
    }

    /// For what only the class can check, such as two lists that must be as long as each other.
    [[noreturn]] void Fail(std::string_view message) const { _map.Fail(message); }

    /// Fails on a key that nobody has asked for.
    void RejectUnknown() const;

private:
    const Node* Take(std::string_view name);
    const Node& Require(std::string_view name);

    Value _map;
    std::uint64_t _taken = 0;
};

void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, std::string& out);
void Read(const Value& value, Node& out);
/// A list of numbers, or one number for all.
void Read(const Value& value, Vec2& out);
void Read(const Value& value, Vec3& out);
void Read(const Value& value, Vec4& out);
void Read(const Value& value, Int2& out);
/// Euler angles.
void Read(const Value& value, Quat& out);
/// `5BD94F` or a name of content/palette.yaml, either with an optional alpha as in `ink/0.5`; or [r, g, b, a].
void Read(const Value& value, Color& out);
/// [[time, value], ...], or one number for a constant.
void Read(const Value& value, Curve& out);
/// [[fraction, colour], ...], or one colour.
void Read(const Value& value, Gradient& out);
void Read(const Value& value, Layer& out);
/// A list of layers, `all`, or `{except: [layers]}`.
void Read(const Value& value, LayerMask& out);
void Read(const Value& value, Ref<Object>& out);
void Read(const Value& value, Ref<Transform>& out);

/// An enumerator's name.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Value& value, Enum& out) {
    out = static_cast<Enum>(static_cast<int>(value.AsChoice(EnumNames<Enum>)) + LowestEnumValue);
}

/// A map, for a record that has a Describe method.
template <class Record>
requires requires(Record& record, Fields& fields) {
    record.Describe(fields);
}
void Read(const Value& value, Record& out) {
    Fields fields(value);
    out.Describe(fields);
    fields.RejectUnknown();
}

/// The path of the object that carries the component.
template <class T>
void Read(const Value& value, Ref<T>& out) {
    const auto test = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    out = value.IsNone() ? nullptr : dynamic_cast<T*>(&value.AsComponent(test, TypeOf<T>().name));
}

/// A resource path, or the asset's fields written in place.
template <class T>
requires std::derived_from<T, Asset>
void Read(const Value& value, T*& out) {
    out = value.IsNone() ? nullptr : static_cast<T*>(&value.AsAsset(AssetType::Of<std::remove_const_t<T>>()));
}

/// A resource path.
template <class T>
void Read(const Value& value, Template<T>& out) {
    out = Template<T>(value.IsNone() ? nullptr : &value.AsBlueprint());
}

template <class T>
void Read(const Value& value, std::optional<T>& out) {
    Read(value, out.emplace());
}

template <class First, class Second>
void Read(const Value& value, std::pair<First, Second>& out) {
    const auto items = value.AsList(2);
    Read(value.Inner(items[0]), out.first);
    Read(value.Inner(items[1]), out.second);
}

template <class T, std::size_t Length>
void Read(const Value& value, std::array<T, Length>& out) {
    const auto items = value.AsList(Length);
    for (std::size_t i = 0; i < Length; ++i) {
        Read(value.Inner(items[i]), out[i]);
    }
}

namespace Detail {

template <class T>
void ReadList(const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Node& item : value.AsList()) {
        Read(value.Inner(item), out.emplace_back());
    }
}

} // namespace Detail

template <class T>
void Read(const Value& value, std::vector<T>& out) {
    Detail::ReadList(value, out);
}

/// A list of paths, or "Path/*": every such component at or below that object; for objects and transforms, its
/// children.
template <class T>
void Read(const Value& value, std::vector<Ref<T>>& out) {
    Object* parent = value.AsWildcard();
    if (!parent) {
        Detail::ReadList(value, out);
        return;
    }
    if constexpr (std::is_same_v<T, Object>) {
        out.assign(parent->Children().begin(), parent->Children().end());
    } else if constexpr (std::is_same_v<T, Transform>) {
        for (Object* child : parent->Children()) {
            out.emplace_back(&child->GetTransform());
        }
    } else {
        parent->ForEachInChildren<T>([&out](T& component) { out.emplace_back(&component); });
    }
}

} // namespace Host
