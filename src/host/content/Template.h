#pragma once

#include <string>

#include "host/content/Node.h"

namespace Host {

class Object;

/// An authored tree of objects with its includes worked in, ready to be built any number of times.
struct Blueprint {
    std::string path;
    std::string name;
    Node root;
};

/// Names a template whose root is a T, or carries the component T. It stays valid for the whole run, and is empty
/// by default. See Instantiate.
template <class T = Object>
class Template {
public:
    Template() = default;
    explicit Template(const Blueprint* blueprint) : _blueprint(blueprint) {}

    const Blueprint* GetBlueprint() const { return _blueprint; }

    explicit operator bool() const { return _blueprint != nullptr; }
    bool operator==(const Template&) const = default;

private:
    const Blueprint* _blueprint = nullptr;
};

} // namespace Host
