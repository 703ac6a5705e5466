#pragma once

namespace Host::Audio {

/// Makes this run audible; until then sounds only reach the journal. With no sound device it says so and gives false.
bool OpenDevice();

} // namespace Host::Audio
