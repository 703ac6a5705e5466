/*
 * Answers questions about the device through SDL and the system's list of network interfaces, and
 * keeps no state.
 */
#include "host/platform/Device.h"

#include <string_view>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Host::Device {

Platform GetPlatform() {
    const std::string_view name = SDL_GetPlatform();
    // Any other name counts as a desktop.
    return name == "Android" ? Platform::Android : name == "iOS" ? Platform::Ios : Platform::Desktop;
}

bool IsMobile() {
    return GetPlatform() != Platform::Desktop;
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

bool IsInternetReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool isReachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // One running interface besides the loopback is enough; with the loopback alone the answer
        // stays false.
        isReachable |= (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    // getifaddrs allocates the list, so it is freed once the loop is done with it.
    freeifaddrs(interfaces);
    return isReachable;
}

} // namespace Host::Device
