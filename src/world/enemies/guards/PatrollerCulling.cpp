/*
 * Switches a guard's mover and its cone, if it has one, on and off as the guard enters and leaves
 * the camera's view.
 */
#include "world/enemies/guards/PatrollerCulling.h"

#include "core/CustomExtensions.h"
#include "host/render/Camera.h"
#include "world/enemies/guards/Enemy.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/VisionCone.h"

namespace Karvel::Scripts::Game::World {

void PatrollerCulling::Describe(Host::Fields& fields) {
    fields.Required("enemy", _enemy);
    fields.Required("enemyVision", _enemyVision);
}

void PatrollerCulling::OnCreate() {
    _mainCamera = Host::Camera::Main();
    // Without this, a dead guard coming back into view would have its mover enabled again.
    _enemy->onDeath.Add(this, [this] { SetEnabled(false); });
}

void PatrollerCulling::OnUpdate() {
    const bool isInView = CustomExtensions::IsInCameraFrustum(GetTransform(), *_mainCamera);
    // Acts only on a change. The flag starts true, so a guard that begins off screen is switched
    // off at the first update.
    if (isInView == _isActivated) {
        return;
    }
    _isActivated = isInView;
    _enemy->SetEnabled(isInView);
    if (VisionCone* cone = _enemyVision->GetVisionCone()) {
        cone->SetEnabled(isInView);
    }
}

} // namespace Karvel::Scripts::Game::World
