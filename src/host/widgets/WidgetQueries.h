#pragma once

#include <vector>

#include "host/math/Math.h"

namespace Host {

class Button;
class Object;
class Text;

/// What is on the screen canvases right now, for tools and tests. Points are screen pixels, y up.
namespace Widgets {

/// The object whose widget would take a touch at this point, or null.
Object* TouchTakerAt(const Vec2& point);

/// The middle of the object's rectangle, or of the nearest one above it.
Vec2 ScreenCentre(const Object& object);

/// The buttons that a tap on their middle would click, from the back to the front.
std::vector<Button*> ReachableButtons();

/// The texts that are not empty, faded out, scaled to nothing or off the screen, from the back to the front.
std::vector<Text*> TextsOnShow();

} // namespace Widgets
} // namespace Host
