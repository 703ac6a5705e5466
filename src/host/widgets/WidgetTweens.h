/*
 * Declares tweens that take a widget's alpha, colour, fill, value or anchored position to a given
 * end. The caller supplies the end value and the duration, but no start value.
 */
#pragma once

#include "host/math/Color.h"
#include "host/tweens/Tweens.h"

namespace Host {

// Declarations are enough here, as the targets are taken by reference.
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

namespace Tweens {

Tween Fade(const Owner* owner, CanvasGroup& target, float alpha, float duration);
Tween Fade(const Owner* owner, Graphic& target, float alpha, float duration);
Tween Tint(const Owner* owner, Graphic& target, const Color& color, float duration);
Tween FillAmount(const Owner* owner, Image& target, float amount, float duration);
Tween SliderValue(const Owner* owner, Slider& target, float value, float duration);

Tween AnchoredMove(const Owner* owner, RectTransform& target, const Vec2& position, float duration);
// Leaves y as it finds it.
Tween AnchoredMoveX(const Owner* owner, RectTransform& target, float x, float duration);
Tween AnchoredMoveY(const Owner* owner, RectTransform& target, float y, float duration);

} // namespace Tweens
} // namespace Host
