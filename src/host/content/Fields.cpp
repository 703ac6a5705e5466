/*
 * Turns nodes of authored content into typed values. Fields matches a map's keys to the names
 * asked for and marks those it finds, so RejectUnknown has to come after the last request. The
 * Read overloads build on one another: a vector reads its axes, Quat reads a Vec3, and Curve and
 * Gradient read lists of smaller values. Colours and layers also look names up in tables reached
 * through PerRun.
 */
#include "host/content/Fields.h"

#include <charconv>

#include <fmt/format.h>

#include "host/content/Library.h"
#include "host/engine/PerRun.h"
#include "host/scene/LayerTable.h"

namespace Host {
namespace {

// Refers to the node inside the library's file cache, so it is valid only while the library keeps
// its files.
struct Palette {
    const Node& colors = PerRun<Library>().RequireFile("palette.yaml");
};

template <glm::length_t N, class T>
void ReadVector(const Value& value, glm::vec<N, T>& out) {
    const Node& node = value.GetNode();
    for (glm::length_t axis = 0; axis < N; ++axis) {
        // A scalar is read again for each axis, so 2 becomes (2, 2, 2) in a Vec3.
        Read(node.IsScalar() ? value : value.Inner(value.AsList(N)[static_cast<std::size_t>(axis)]), out[axis]);
    }
}

std::optional<Color> ParseHexColor(std::string_view text) {
    std::uint32_t rgb = 0;
    const char* const end = text.data() + text.size();
    // from_chars stops quietly at the first character that is no hex digit, so the end has to be
    // compared: `12345G` stops after five digits and is refused.
    const bool isHex = text.size() == 6 && std::from_chars(text.data(), end, rgb, 16).ptr == end;
    return isHex ? std::optional(Color::FromHex(rgb)) : std::nullopt;
}

} // namespace

Fields::Fields(const Value& map) : _map(map) {
    // _taken has one bit for each entry, and a shift by 64 or more would be undefined.
    if (map.AsMap().size() > 64) {
        map.Fail("too many fields");
    }
}

const Node* Fields::Take(std::string_view name) {
    const auto entries = _map.GetNode().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key == name) {
            // Only the first entry of this name is marked, so a repeated key would be reported as
            // unknown.
            _taken |= std::uint64_t{1} << i;
            return &entries[i].value;
        }
    }
    return nullptr;
}

const Node& Fields::Require(std::string_view name) {
    const Node* node = Take(name);
    if (!node) {
        Fail(fmt::format("the field '{}' is missing", name));
    }
    return *node;
}

void Fields::RejectUnknown() const {
    const auto entries = _map.GetNode().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if ((_taken >> i & 1) == 0) {
            _map.Inner(entries[i].value).Fail(fmt::format("unknown field '{}'", entries[i].key));
        }
    }
}

void Read(const Value& value, bool& out) {
    out = value.AsBool();
}

void Read(const Value& value, int& out) {
    out = value.AsInt();
}

void Read(const Value& value, float& out) {
    out = value.AsFloat();
}

void Read(const Value& value, std::string& out) {
    out = value.AsText();
}

void Read(const Value& value, Node& out) {
    out = value.GetNode();
}

void Read(const Value& value, Vec2& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Vec3& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Vec4& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Int2& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Quat& out) {
    Vec3 angles;
    Read(value, angles);
    out = Euler(angles);
}

void Read(const Value& value, Color& out) {
    if (value.GetNode().IsList()) {
        Vec4 channels;
        Read(value, channels);
        out = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    const std::string_view text = value.AsText();
    const std::size_t slash = text.find('/');
    // For `ink/0.5` this looks up `ink`; without a slash, substr takes the whole text. A palette
    // name wins over hex digits, and its entry must itself be six hex digits, since it is not
    // looked up again.
    const Node* named = PerRun<Palette>().colors.Find(text.substr(0, slash));
    const std::optional<Color> color = ParseHexColor(named ? named->Text() : text.substr(0, slash));
    if (!color) {
        value.Fail(fmt::format("expected six hex digits or a name of palette.yaml, not '{}'", text));
    }
    out = *color;
    if (slash != std::string_view::npos) {
        // The alpha is wrapped in a node with the colour's source, so that AsFloat can parse it
        // and a failure still points at the right place.
        out.a = value.Inner(Node::Scalar(std::string(text.substr(slash + 1)), value.GetNode().Source())).AsFloat();
    }
}

void Read(const Value& value, Curve& out) {
    std::vector<Vec2> keys;
    if (value.GetNode().IsScalar()) {
        keys.emplace_back(0, value.AsFloat());
    } else {
        Read(value, keys);
    }
    // Equal times are refused too: [[0, 1], [0, 2]] fails.
    if (keys.empty() ||
        std::ranges::adjacent_find(keys, std::greater_equal(), [](Vec2 key) { return key.x; }) != keys.end()) {
        value.Fail("a curve needs keys in ascending order of time");
    }
    out = Curve(keys);
}

void Read(const Value& value, Gradient& out) {
    std::vector<Gradient::Stop> stops;
    if (value.GetNode().IsScalar()) {
        Read(value, stops.emplace_back().second);
    } else {
        Read(value, stops);
    }
    // Unlike the keys of a curve, two stops may share a position.
    if (!std::ranges::is_sorted(stops, {}, &Gradient::Stop::first)) {
        value.Fail("a gradient needs its stops in ascending order");
    }
    out = Gradient(std::move(stops));
}

void Read(const Value& value, Layer& out) {
    out.index = static_cast<int>(value.AsChoice(PerRun<LayerTable>().names));
}

void Read(const Value& value, LayerMask& out) {
    if (value.GetNode().Text() == "all") {
        out = LayerMask::All();
    } else if (value.GetNode().IsMap()) {
        Fields fields(value);
        // The excluded layers are read into out by this same function and then inverted, so
        // `except` accepts every form that a mask does.
        fields.Required("except", out);
        fields.RejectUnknown();
        out = ~out;
    } else {
        out = {};
        for (const Node& name : value.AsList()) {
            Layer layer;
            Read(value.Inner(name), layer);
            out = out | LayerMask::Of(layer);
        }
    }
}

void Read(const Value& value, Ref<Object>& out) {
    out = value.IsNone() ? nullptr : &value.AsObject();
}

void Read(const Value& value, Ref<Transform>& out) {
    out = value.IsNone() ? nullptr : &value.AsObject().GetTransform();
}

} // namespace Host
