#pragma once

#include <functional>
#include <string_view>

/// The game's console, on standard error. The host's own faults bypass it: see ReportFault.
namespace Host::Log {

enum class Level { Info, Error };

void Info(std::string_view text);
void Error(std::string_view text);

void SetEnabled(bool enabled);

/// Sends the console's lines elsewhere for the rest of this run.
void Redirect(std::function<void(Level, std::string_view)> sink);

} // namespace Host::Log
