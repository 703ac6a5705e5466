#pragma once

#include <string>
#include <vector>

#include "host/content/Node.h"
#include "host/math/Math.h"

namespace Karvel::Scripts::Game::World {

using NodeEntries = std::vector<Host::Node::Entry>;

/// Makes content nodes that count as written at one line, so that an error in them points there.
class NodeWriter {
public:
    explicit NodeWriter(Host::SourceLine source) : _source(std::move(source)) {}

    Host::Node Text(std::string text) const { return Host::Node::Scalar(std::move(text), _source); }
    Host::Node Number(float number) const { return Host::Node::Number(number, _source); }
    Host::Node Vector(const Host::Vec3& v) const { return List({Number(v.x), Number(v.y), Number(v.z)}); }
    Host::Node List(std::vector<Host::Node> items) const { return Host::Node::List(std::move(items), _source); }
    Host::Node Map(NodeEntries entries) const { return Host::Node::Map(std::move(entries), _source); }
    Host::Node Entry(std::string key, Host::Node value) const { return Map({{std::move(key), std::move(value)}}); }

    /// Children P1, P2 and so on, at these local positions.
    Host::Node Points(const std::vector<Host::Vec3>& positions) const {
        NodeEntries points;
        for (const Host::Vec3& position : positions) {
            points.push_back({"P" + std::to_string(points.size() + 1), Entry("position", Vector(position))});
        }
        return Map(std::move(points));
    }

    [[noreturn]] void Fail(std::string_view message) const { Map({}).Fail(message); }

private:
    Host::SourceLine _source;
};

} // namespace Karvel::Scripts::Game::World
