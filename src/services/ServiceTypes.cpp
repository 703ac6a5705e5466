/*
 * Hands nine concrete service types to the host's registry in one call. Of the joysticks, only the
 * four variants are listed, not their common base Joystick. A further type needs its header
 * included above as well as its own Add line here.
 */
#include "services/ServiceTypes.h"

#include "services/input/JoystickVariants.h"
#include "services/input/UIBlocker.h"
#include "services/publisher/DevServices.h"
#include "services/runtime/CoroutineRunner.h"
#include "services/saving/OfflineService.h"
#include "services/scenes/AlphaScreenFader.h"

namespace Karvel::Scripts::Services {

void RegisterServiceTypes(Host::Registry& registry) {
    registry.Add<ABTesting::DevPlayerCohortSetting>();
    registry.Add<Coroutines::CoroutineRunner>();
    registry.Add<Input::DynamicJoystick>();
    registry.Add<Input::FixedJoystick>();
    registry.Add<Input::FloatingJoystick>();
    registry.Add<Input::VariableJoystick>();
    registry.Add<Offline::OfflineService>();
    registry.Add<ScreenFading::AlphaScreenFader>();
    registry.Add<UIBlocking::UIBlocker>();
}

} // namespace Karvel::Scripts::Services
