/*
 * Prints faults to standard error and counts them in one counter for the whole process.
 */
#include "host/base/Fault.h"

#include <cstdio>

namespace Host {
namespace {

int faultCount = 0;

} // namespace

void ReportFault(std::string_view message) {
    ++faultCount;
    std::fprintf(stderr, "karvel: %.*s\n", static_cast<int>(message.size()), message.data());
}

int FaultCount() {
    return faultCount;
}

} // namespace Host
