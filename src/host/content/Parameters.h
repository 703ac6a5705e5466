#pragma once

#include <string>

#include "host/content/Node.h"

namespace Host {

/// A file without its `params`, and with each `$name` and `${name}` replaced by the argument or else the default.
/// Whatever holds no parameter stays the very same node.
Node FillInParameters(const Node& file, const Node& arguments);

/// A text that is equal for equal arguments.
std::string Fingerprint(const Node& arguments);

} // namespace Host
