#pragma once

#include "host/events/Callback.h"
#include "host/scene/Scenes.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::SceneLoading {

/// Loads scenes in a later frame. A load may destroy whoever asked for it, so a completion that must run is owned by
/// the application.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual void LoadScene(std::string name, Host::LoadSceneMode mode, bool setActive,
                           Host::Callback<Host::Scene&> onComplete = {}) = 0;
    virtual void UnloadScene(Host::Scene& scene, Host::Callback<> onComplete = {}) = 0;
};

} // namespace Karvel::Scripts::Services::SceneLoading
