/*
 * Runs the bomb attack as a chain of tweens: the camera zooms in while the visual hops up, the top
 * of the hop switches the bomb on and starts the way down, and landing calls Complete. The chosen
 * victim goes unused, since the bomb's own trigger finds whom it hits. Both tweens are members so
 * that DeInitializeBehaviour can stop the chain at either stage.
 */
#include "creature/attacks/BombAttack.h"

#include "creature/attacks/CreatureBomb.h"
#include "creature/body/Creature.h"
#include "creature/camera/FollowingCamera.h"
#include "host/platform/Haptics.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float HopHeight = 2;
constexpr float HopDuration = 0.75f;
constexpr float BlastDuration = 0.1f;
constexpr float FieldOfView = 48;
constexpr float ZoomDuration = 0.5f;
} // namespace

void BombAttack::DeInitializeBehaviour() {
    _delayTween.Kill();
    _endpointsTween.Kill();
}

void BombAttack::Perform(Victim /*victim*/) {
    Creature& creature = GetCreature();
    creature.GetFollowingCamera().ZoomIn(FieldOfView, ZoomDuration, Host::Ease::Linear);
    // Read before the hop and passed on to Explode, so that the body lands where it started: from
    // 0.4 it rises to 2.4 and returns to 0.4.
    const float restHeight = creature.VisualTransform().LocalPosition().y;
    _endpointsTween.Replace(
        Host::Tweens::LocalMoveY(&creature, creature.VisualTransform(), restHeight + HopHeight, HopDuration)
            .SetEase(Host::Ease::InSine)
            .OnComplete([this, restHeight] { Explode(restHeight); }));
}

void BombAttack::Explode(float restHeight) {
    Creature& creature = GetCreature();
    creature.SfxPlayer().Play(World::AudioClipType::CreatureExplode, 1);
    creature.GetCreatureBomb().GetObject().SetActive(true);
    creature.Haptic(Host::HapticPreset::MediumImpact);
    creature.GetFollowingCamera().ZoomOut(ZoomDuration, Host::Ease::OutElastic);

    _delayTween.Replace(Host::Tweens::After(&creature, BlastDuration,
                                            [&creature] { creature.GetCreatureBomb().GetObject().SetActive(false); }));
    // The hop up is completing as this runs.
    _endpointsTween = Host::Tweens::LocalMoveY(&creature, creature.VisualTransform(), restHeight, HopDuration)
                          .SetEase(Host::Ease::OutBack)
                          .OnComplete([this] { Complete(); });
}

} // namespace Karvel::Scripts::Game::Player
