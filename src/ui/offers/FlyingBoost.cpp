/*
 * Runs two endless-looking motions on separate transforms, so they do not fight: the parent flies
 * sideways while this object bobs within it.
 */
#include "ui/offers/FlyingBoost.h"

#include "host/platform/Screen.h"
#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::UI::BoostsUI {
namespace {

/// How far the flight goes on beyond the screen's edge, in pixels.
constexpr float Overshoot = 400;
constexpr float FlightDuration = 30;
constexpr float BobTop = 150;
constexpr float BobDuration = 1.5f;

} // namespace

void FlyingBoost::OnEnable() {
    Host::Transform& carrier = GetObject().Parent()->GetTransform();
    const float endX = static_cast<float>(Host::Screen::Size().x) + Overshoot;
    _flyTween = Host::Tweens::MoveX(this, carrier, endX, FlightDuration).OnComplete([this, &carrier, endX] {
        GetObject().SetActive(false);
        // On a screen 1080 wide the flight ends at x = 1480, and moving back by 1480 puts the
        // parent at 0 for the next flight.
        carrier.SetPosition(carrier.Position() + Host::Left * endX);
    });

    _oscillationTween = Host::Tweens::LocalMoveY(this, GetTransform(), BobTop, BobDuration)
                            .SetEase(Host::Ease::InOutSine)
                            .SetLoops(Host::Tween::Forever, Host::LoopType::Yoyo);
}

void FlyingBoost::OnDisable() {
    // Neither tween may go on moving things once the offer is disabled.
    _flyTween.Kill();
    _oscillationTween.Kill();
}

} // namespace Karvel::Scripts::UI::BoostsUI
