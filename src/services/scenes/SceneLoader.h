/*
 * Implements scene loading with no state of its own, so requests are not tracked or queued here;
 * Host::Scenes carries them out.
 */
#pragma once

#include "services/scenes/ISceneLoader.h"

namespace Karvel::Scripts::Services::SceneLoading {

class SceneLoader final : public ISceneLoader {
public:
    void LoadScene(std::string name, Host::LoadSceneMode mode, bool setActive,
                   Host::Callback<Host::Scene&> onComplete) override;
    void UnloadScene(Host::Scene& scene, Host::Callback<> onComplete) override;
};

} // namespace Karvel::Scripts::Services::SceneLoading
