#pragma once

#include "support/HostTest.h"

namespace Testing {

/// Comes before the engine, which needs the folder.
struct OwnContent {
    TemporaryFolder content;
};

/// A HostTest whose content the test writes itself.
class ContentTest : protected OwnContent, public HostTest {
protected:
    ContentTest() : HostTest(content.Path()) {
        Write("layers.yaml", "{Default: [Default], Wall: [Default]}");
        Write("palette.yaml", "ink: 1B2140");
    }

    void Write(const std::string& name, std::string_view text) const { content.Write(name, text); }
};

/// The message of the FatalError that an action throws, or nothing.
template <class Action>
std::string FatalErrorOf(const Action& action) {
    try {
        action();
    } catch (const Host::FatalError& error) {
        return error.what();
    }
    return {};
}

} // namespace Testing
