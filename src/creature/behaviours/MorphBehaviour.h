#pragma once

#include <vector>

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// Hides the creature inside a prop when the player lets go, and brings it out at the next touch.
/// Its object lies outside the creature's, which is inactive meanwhile.
class MorphBehaviour final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService, ISaveLoadService& saveLoadService);

    /// Whether letting go would hide the creature now.
    bool IsAvailable() const;
    bool IsMorphed() const { return _isMorphed; }

    Host::Event<> StartMorph;
    Host::Event<> EndMorph;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool CanMorph();
    void Morph();
    void BackToCreature();

    Host::Ref<Creature> _creature;
    float _touchTimeToMorph = 1;
    std::vector<Host::Ref<MorphObject>> _morphObjects;
    int _levelToStartMorph = 4;

    IInputService* _inputService = nullptr;
    const Data::ProgressData* _progressData = nullptr;
    Host::Ref<MorphObject> _morphObject;
    Host::Tween _objectScaleTween;
    bool _isMorphed = false;
    bool _didStartTouch = false;
    float _startTouchTime = 0;
};

} // namespace Karvel::Scripts::Game::Player
