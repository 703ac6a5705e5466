/*
 * Polls the joystick each frame while enabled, then raises the drag event once and shrinks the
 * hint until it switches itself off.
 */
#include "ui/screens/DragToPlayView.h"

#include "host/tweens/Tweens.h"
#include "services/input/Joystick.h"

namespace Karvel::Scripts::UI {
namespace {

// Compared with a squared length, so the stick must pass about 0.39, the root of 0.15.
constexpr float MinSqrDrag = 0.15f;
constexpr float ShrinkDuration = 0.25f;

} // namespace

void DragToPlayView::Describe(Host::Fields& fields) {
    fields.Required("joystick", _joystick);
}

void DragToPlayView::OnEnable() {
    StartRoutine(CheckForDrag());
}

void DragToPlayView::OnDisable() {
    StopAllRoutines();
}

Host::Routine DragToPlayView::CheckForDrag() {
    while (Host::SqrLength(_joystick->Direction()) <= MinSqrDrag) {
        co_await Host::NextFrame();
    }
    DidDrag.Raise();
    _scaleTween.Replace(Host::Tweens::Scale(this, GetTransform(), 0, ShrinkDuration).OnComplete([this] {
        GetObject().SetActive(false);
    }));
}

} // namespace Karvel::Scripts::UI
