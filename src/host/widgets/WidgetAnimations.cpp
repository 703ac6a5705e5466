/*
 * Plays fades and slides relative to the alpha or position found at load time. Describe reads the
 * range and finds the target, OnLoaded records the resting value, and Apply computes from that
 * record, so repeated steps do not add up.
 */
#include "host/widgets/WidgetAnimations.h"

#include "host/Host.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace Host {

void FadeAnimation::Describe(Fields& fields) {
    TweenAnimation::Describe(fields);
    fields.Optional("from", _from);
    fields.Optional("to", _to);
    _group = GetObject().Find<CanvasGroup>();
    _graphic = GetObject().Find<Graphic>();
    if (!_group && !_graphic) {
        fields.Fail("the object needs a CanvasGroup, an Image or a Text");
    }
}

void FadeAnimation::OnLoaded() {
    _rest = _group ? _group->Alpha() : _graphic->Alpha();
}

void FadeAnimation::Apply(float progress) {
    // A rest of 0.8 with a range from 0 to 1 gives 0.4 at half progress.
    const float alpha = _rest * Lerp(_from, _to, progress);
    if (_group) {
        _group->SetAlpha(alpha);
    } else {
        _graphic->SetAlpha(alpha);
    }
}

void SlideAnimation::Describe(Fields& fields) {
    TweenAnimation::Describe(fields);
    fields.Optional("from", _from);
    fields.Optional("to", _to);
    _rectTransform = GetObject().Find<RectTransform>();
    if (!_rectTransform) {
        fields.Fail("the object needs a RectTransform");
    }
}

void SlideAnimation::OnLoaded() {
    // Comes before the read, so that the recorded position is the placed one.
    _rectTransform->EnsurePlaced();
    _rest = _rectTransform->AnchoredPosition();
}

void SlideAnimation::Apply(float progress) {
    // Unclamped, so a progress of 1.1 carries the slide past `to`.
    _rectTransform->SetAnchoredPosition(_rest + LerpUnclamped(_from, _to, progress));
}

} // namespace Host
