/*
 * Builds tweens for widget properties by giving To a getter, a setter, an end value and a
 * duration. Most pass the target's own accessors; the moves along one axis share a helper that
 * wraps the anchored position in a pair of lambdas.
 */
#include "host/widgets/WidgetTweens.h"

#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/Slider.h"

namespace Host::Tweens {
namespace {

// The axis indexes the vector: 0 is x and 1 is y.
Tween AnchoredMoveAlong(int axis, const Owner* owner, RectTransform& target, float end, float duration) {
    const auto get = [axis](const RectTransform& rect) { return rect.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& rect, float value) {
        // The position is read again at every write and just one coordinate is replaced, so an x
        // and a y tween can run on the same rectangle without undoing each other.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To(owner, target, get, set, end, duration);
}

} // namespace

Tween Fade(const Owner* owner, CanvasGroup& target, float alpha, float duration) {
    return To(owner, target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(const Owner* owner, Graphic& target, float alpha, float duration) {
    return To(owner, target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(const Owner* owner, Graphic& target, const Color& color, float duration) {
    return To(owner, target, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween FillAmount(const Owner* owner, Image& target, float amount, float duration) {
    return To(owner, target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween SliderValue(const Owner* owner, Slider& target, float value, float duration) {
    return To(owner, target, &Slider::Value, &Slider::SetValue, value, duration);
}

// Writes both coordinates, so it competes with a move along one axis that runs on the same target.
Tween AnchoredMove(const Owner* owner, RectTransform& target, const Vec2& position, float duration) {
    return To(owner, target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

Tween AnchoredMoveX(const Owner* owner, RectTransform& target, float x, float duration) {
    return AnchoredMoveAlong(0, owner, target, x, duration);
}

Tween AnchoredMoveY(const Owner* owner, RectTransform& target, float y, float duration) {
    return AnchoredMoveAlong(1, owner, target, y, duration);
}

} // namespace Host::Tweens
