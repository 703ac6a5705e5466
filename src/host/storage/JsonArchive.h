#pragma once

#include <functional>
#include <string>

#include "host/storage/Archive.h"

namespace Host {

/// Throws std::exception, with a reason for the player, for text that is not JSON or a field of the wrong kind.
/// Numbers beyond a field's range become its nearest end.
void ReadJson(const std::string& text, const std::function<void(Archive&)>& contents);

std::string WriteJson(const std::function<void(Archive&)>& contents);

} // namespace Host
