#pragma once

#include <stdexcept>
#include <string_view>

namespace Host {

/// A mistake that spoils one callback, such as following a dead reference. It is reported and the game plays on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A mistake that the game cannot play past, such as bad content or a missing binding. It ends the program.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes one line to standard error, whether or not the console is on, and counts it.
void ReportFault(std::string_view message);

/// Faults reported since the program started.
int FaultCount();

/// Runs game code on the host's behalf: a Fault ends that code only.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const Fault& fault) {
        ReportFault(fault.what());
    }
}

} // namespace Host
