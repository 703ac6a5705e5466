/*
 * Keeps the release functions of the per-run objects and runs them last in, first out, including
 * those added meanwhile.
 */
#include "host/engine/PerRun.h"

#include <vector>

namespace Host::Detail {
namespace {

std::vector<void (*)()> releases;

} // namespace

void AtEndOfRun(void (*release)()) {
    releases.push_back(release);
}

void ReleasePerRunState() {
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

} // namespace Host::Detail
