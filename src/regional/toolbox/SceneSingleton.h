#pragma once

#include <string>

#include "host/Host.h"

namespace Karvel::Scripts::Regional {

/// The base of a component of which one is wanted: `class Thing : public SceneSingleton<Thing>`.
template <class T>
class SceneSingleton : public Host::Component {
public:
    static bool IsCreated() { return static_cast<bool>(s_instance); }

    /// The one in the scenes, or else a new one that survives their loads.
    static T& Instance() {
        if (!s_instance) {
            s_instance = Host::Scenes::Find<T>();
        }
        if (!s_instance) {
            Host::Object& object = Host::Object::Create(std::string(Host::TypeOf<T>().name));
            object.SurviveSceneLoads();
            s_instance = &object.Add<T>();
        }
        return *s_instance;
    }

protected:
    /// The end of any one is the end of the instance.
    void OnDestroy() override {
        if (T* instance = std::exchange(s_instance, nullptr).Get(); instance && instance != this) {
            instance->GetObject().Destroy();
        }
    }

private:
    static inline Host::Ref<T> s_instance;
};

} // namespace Karvel::Scripts::Regional
