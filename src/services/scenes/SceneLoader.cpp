/*
 * Passes scene requests on to Host::Scenes, wrapping the load's completion so that activation
 * happens before the caller hears of the scene.
 */
#include "services/scenes/SceneLoader.h"

namespace Karvel::Scripts::Services::SceneLoading {

void SceneLoader::LoadScene(std::string name, Host::LoadSceneMode mode, bool setActive,
                            Host::Callback<Host::Scene&> onComplete) {
    Host::Scenes::Load(std::move(name), mode, [setActive, onComplete = std::move(onComplete)](Host::Scene& scene) {
        // Done before onComplete, which can then rely on the new scene being the active one. With
        // false, the active scene is not touched here.
        if (setActive) {
            Host::Scenes::SetActive(scene);
        }
        onComplete(scene);
    });
}

void SceneLoader::UnloadScene(Host::Scene& scene, Host::Callback<> onComplete) {
    Host::Scenes::Unload(scene, std::move(onComplete));
}

} // namespace Karvel::Scripts::Services::SceneLoading
