/*
 * Runs one endless-looking routine that punches the visible cards in turn and ends once a round
 * begins with none visible.
 */
#include "ui/armory/CardsPulseAnimation.h"

#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::NewGame::ArmorySystem {
namespace {

constexpr Host::Vec3 Punch{0.1f, 0.1f, 0};
constexpr float PunchDuration = 0.4f;

bool IsOnShow(const Host::Ref<Host::Transform>& card) {
    return card->GetObject().ActiveInHierarchy();
}

} // namespace

void CardsPulseAnimation::Describe(Host::Fields& fields) {
    fields.Required("pulseTransforms", _pulseTransforms);
    fields.Optional("initialDelay", _initialDelay);
    fields.Optional("delayBetweenCycles", _delayBetweenCycles);
    fields.Optional("delayBetweenItems", _delayBetweenItems);
}

Host::Routine CardsPulseAnimation::Pulse() {
    co_await Host::Wait(_initialDelay);
    // Checked only between rounds; once the routine has ended, a card shown later does not restart
    // it.
    while (std::ranges::any_of(_pulseTransforms, IsOnShow)) {
        for (const auto& card : _pulseTransforms) {
            if (IsOnShow(card)) {
                // A punch lasts 0.4 seconds but the next card follows after 0.3 by default, so the
                // previous punch is finished early here.
                _pulseTween.Complete();
                _pulseTween =
                    Host::Tweens::PunchScale(this, *card, Punch, PunchDuration, 0, 0).SetEase(Host::Ease::OutBack);
                co_await Host::Wait(_delayBetweenItems);
            }
        }
        co_await Host::Wait(_delayBetweenCycles);
    }
}

} // namespace Karvel::Scripts::NewGame::ArmorySystem
