#pragma once

#include "host/content/Fields.h"

namespace Host {

/// A field that is a map with keys of the author's choosing. Its function is given each key and value in order.
template <class Function>
struct EachEntry {
    Function read;
};

template <class Function>
void Read(const Value& value, EachEntry<Function>& out) {
    for (const Node::Entry& entry : value.AsMap()) {
        out.read(entry.key, value.Inner(entry.value));
    }
}

template <class Function>
void ReadEntries(Fields& fields, std::string_view name, Function read) {
    EachEntry<Function> entries{std::move(read)};
    fields.Optional(name, entries);
}

} // namespace Host
