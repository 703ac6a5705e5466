#pragma once

#include "host/tweens/TweenAnimation.h"

namespace Host {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Animates the alpha of its object's CanvasGroup, or else of its image or text. `from` and `to` multiply the authored
/// alpha; the one that is left out is 1.
class FadeAnimation final : public TweenAnimation {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void Apply(float progress) override;

    float _from = 1;
    float _to = 1;
    float _rest = 1;
    Ref<CanvasGroup> _group;
    Ref<Graphic> _graphic;
};

/// Animates the anchored position, so that, unlike MoveAnimation, it comes to rest in the right place after the screen
/// has changed its shape. `from` and `to` are added to the authored position.
class SlideAnimation final : public TweenAnimation {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void Apply(float progress) override;

    Vec2 _from;
    Vec2 _to;
    Vec2 _rest;
    Ref<RectTransform> _rectTransform;
};

} // namespace Host
