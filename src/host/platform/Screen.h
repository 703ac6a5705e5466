#pragma once

#include "host/math/Math.h"

/// The portrait picture, without the bars that a wider window has beside it. Its pixels count from the bottom left.
namespace Host::Screen {

inline constexpr Int2 DefaultSize{540, 960};

Int2 Size();
/// For whoever owns the window.
void SetSize(Int2 size);

void KeepAwake();

} // namespace Host::Screen
