#pragma once

/// What the game runs on.
namespace Host::Device {

enum class Platform { Desktop, Android, Ios };

Platform GetPlatform();
bool IsMobile();

int MemoryMegabytes();

/// Whether any network interface but the loopback is up. Nothing is sent.
bool IsInternetReachable();

} // namespace Host::Device
