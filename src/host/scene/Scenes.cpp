/*
 * Keeps the application scene and the loaded scenes, each with its own services and root. Load and
 * Unload only queue a closure; the scene-load phase of a later frame takes the front one and runs
 * it. Loading makes the new scene active while it is populated, and destroying a scene sends its
 * root through the dispatcher for the last callbacks.
 */
#include "host/scene/Scenes.h"

#include <deque>
#include <memory>

#include "host/base/Fault.h"
#include "host/content/Library.h"
#include "host/engine/Engine.h"
#include "host/engine/Time.h"
#include "host/scene/Dispatcher.h"
#include "host/scene/ObjectBuilder.h"

namespace Host {
namespace {

/// The loaded scenes, and the loads and unloads that wait for their frame: one a frame, in order.
struct Stage {
    struct Request {
        std::uint64_t frame;
        std::function<void()> carryOut;
    };

    Stage() {
        App().RunInPhase(Phase::SceneLoads, [this] {
            // A load asked for in frame 10 runs in frame 11 at the earliest, and one queued behind
            // it waits for a later turn.
            if (!requests.empty() && requests.front().frame < Time::FrameCount()) {
                // Taken off the queue before it runs, since it may queue further requests.
                const Request request = std::move(requests.front());
                requests.pop_front();
                request.carryOut();
            }
        });
    }

    void Destroy(const Scene& scene) {
        // It leaves the list first: its components' last callbacks may look through the scenes.
        const auto found = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
        if (found != loaded.end()) {
            const std::unique_ptr<Scene> doomed = std::move(*found);
            loaded.erase(found);
        }
    }

    void DestroyLoaded() {
        while (!loaded.empty()) {
            Destroy(*loaded.back());
        }
    }

    std::unique_ptr<Scene> application = std::make_unique<Scene>("Application", nullptr);
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::deque<Request> requests;
    int loadCount = 0;
};

} // namespace

Scene::Scene(std::string name, Container* parentServices)
    : _services(parentServices), _root(new Object(std::move(name), nullptr)) {
    PerRun<Dispatcher>().RefreshActivity(*_root);
}

Scene::~Scene() {
    // The services are a member and so still exist during the callbacks made here.
    PerRun<Dispatcher>().DestroyNow(*_root);
}

namespace Scenes {

Scene& Application() {
    return *PerRun<Stage>().application;
}

void LoadApplication(const std::string& name) {
    ObjectBuilder::Populate(Application(), PerRun<Library>().RequireScene(name));
}

Scene& Active() {
    const Ref<Scene>& active = PerRun<Stage>().active;
    // The Ref is empty until a scene is made active, and again once that scene is gone.
    return active ? *active : Application();
}

void SetActive(Scene& scene) {
    PerRun<Stage>().active = &scene;
}

std::vector<Scene*> All() {
    std::vector<Scene*> scenes;
    if (Scene* application = PerRun<Stage>().application.get()) {
        scenes.push_back(application);
    }
    for (const auto& scene : PerRun<Stage>().loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

void Load(std::string name, LoadSceneMode mode, std::function<void(Scene&)> onComplete) {
    Stage& stage = PerRun<Stage>();
    auto carryOut = [&stage, name = std::move(name), mode, done = std::move(onComplete)] {
        // Looked up first, so a failure leaves the loaded scenes as they are.
        const Blueprint& blueprint = PerRun<Library>().RequireScene(name);
        if (mode == LoadSceneMode::Single) {
            stage.DestroyLoaded();
        }
        Scene& scene = *stage.loaded.emplace_back(new Scene(name, &Application().Services()));

        // What the new objects instantiate joins them, even if the scene is only added.
        const Ref<Scene> before = std::exchange(stage.active, &scene);
        ObjectBuilder::Populate(scene, blueprint);
        // If the former scene was destroyed above, or there was none, the new one stays active.
        if (before) {
            stage.active = before;
        }
        ++stage.loadCount;
        if (done) {
            done(scene);
        }
    };
    stage.requests.push_back({Time::FrameCount(), std::move(carryOut)});
}

void Unload(Scene& scene, std::function<void()> onComplete) {
    Stage& stage = PerRun<Stage>();
    // The scene may be gone before its turn comes; onComplete is called all the same.
    auto carryOut = [&stage, doomed = Ref<Scene>(&scene), done = std::move(onComplete)] {
        if (doomed) {
            stage.Destroy(*doomed);
        }
        if (done) {
            done();
        }
    };
    stage.requests.push_back({Time::FrameCount(), std::move(carryOut)});
}

int LoadCount() {
    return PerRun<Stage>().loadCount;
}

void DestroyAll() {
    Stage& stage = PerRun<Stage>();
    stage.DestroyLoaded();
    // The reset below empties the pointer before it deletes the scene, so Application() has
    // nothing to return during the last callbacks; through this Ref, Active() still finds the
    // scene.
    stage.active = stage.application.get();
    stage.application.reset();
}

} // namespace Scenes
} // namespace Host
