#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/scene/Component.h"

namespace Host {

class AnimationSet;
class Playback;

struct AnimatorParameter {
    enum class Kind { Float, Trigger };

    std::string name;
    int id = 0;
    Kind kind = Kind::Float;
};

/// Plays the states of an AnimationSet on the transforms below it. Disabling it leaves them as they are posed.
/// A parameter that the set does not have is ignored.
class Animator final : public Component {
public:
    /// A parameter's id, never negative: `constexpr int IdleTrigger = Host::Animator::Id("Idle");`
    static constexpr int Id(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        }
        return static_cast<int>(hash >> 1);
    }

    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;

    std::span<const AnimatorParameter> Parameters() const;

    /// The trigger's state begins when the animators next run, unless the trigger is reset before.
    void SetTrigger(int id);
    void ResetTrigger(int id);

    void SetFloat(int id, float value);

    /// The state that is playing or being faded to.
    std::string_view StateName() const;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    const AnimationSet* _animations = nullptr;
    float _speed = 1;
    std::unique_ptr<Playback> _playback;
};

} // namespace Host
