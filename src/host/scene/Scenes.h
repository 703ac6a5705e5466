#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/base/Ref.h"
#include "host/injection/Container.h"
#include "host/scene/Object.h"

namespace Host {

/// A tree of objects with the services that its installers have bound.
class Scene final : public Owner {
public:
    Scene(std::string name, Container* parentServices);
    ~Scene() override;

    const std::string& Name() const { return _root->Name(); }
    Object& Root() const { return *_root; }
    Container& Services() { return _services; }

private:
    Container _services;
    Object* _root;
};

enum class LoadSceneMode { Single, Additive };

/// Scenes are the files of content/scenes/, by name.
namespace Scenes {

/// The scene that lives as long as the run; its services are the application-wide ones.
Scene& Application();
/// Builds a scene file's objects into the application's scene, at once.
void LoadApplication(const std::string& name);

/// Where objects without a parent go; the application's scene while no other is loaded.
Scene& Active();
void SetActive(Scene& scene);

/// The application's scene, then the loaded ones in order.
std::vector<Scene*> All();

/// Loads in a later frame. The load may destroy whoever asked for it, so the completion belongs to the application
/// and must capture application-wide services only.
void Load(std::string name, LoadSceneMode mode, std::function<void(Scene&)> onComplete = {});
void Unload(Scene& scene, std::function<void()> onComplete = {});

/// How many loads have completed in this run.
int LoadCount();

/// Destroys every scene, the application's last. The engine does this as it ends.
void DestroyAll();

/// The first component of a class or interface in any scene, active or not. It walks everything: keep the result.
template <class T>
T* Find() {
    for (Scene* scene : All()) {
        if (T* match = scene->Root().FindInChildren<T>()) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Scenes
} // namespace Host
