#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "playtest/Finger.h"
#include "playtest/Reports.h"
#include "playtest/Session.h"

namespace Karvel::Playtest {

/// Reads one command a line and answers each with one line of JSON. docs/playtest.md lists them.
class Driver {
public:
    explicit Driver(Session& session) : _session(session), _finger([&session] { session.RunFrame(); }) {}

    /// Until the input ends, which counts as closing the window. False if a command failed.
    bool Run(std::istream& input, std::ostream& output);

private:
    using Arguments = std::span<const std::string>;

    Json Execute(const std::string& line);

    Json Wait(Arguments arguments);
    Json Drag(Arguments arguments);
    Json Lift(Arguments arguments);
    Json Tap(Arguments arguments);
    Json Key(Arguments arguments);
    Json Type(Arguments arguments);
    Json Background(Arguments arguments);
    Json Foreground(Arguments arguments);
    Json Shot(Arguments arguments);
    Json State(Arguments arguments);
    Json Journal(Arguments arguments);
    Json Stats(Arguments arguments);
    Json Finish(Arguments arguments);
    Json Play(Arguments arguments);
    Json Rush(Arguments arguments);
    Json Campaign(Arguments arguments);
    Json Monkey(Arguments arguments);
    Json Resume(Arguments arguments);
    Json Check(Arguments arguments);

    Session& _session;
    Finger _finger;
};

} // namespace Karvel::Playtest
