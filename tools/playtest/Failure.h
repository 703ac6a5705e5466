#pragma once

#include <stdexcept>

namespace Karvel::Playtest {

/// A command could not do what it was asked. The driver answers with the reason and reads on.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Karvel::Playtest
