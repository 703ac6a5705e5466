#pragma once

#include <vector>

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::UI {

/// One key of the win screen's row.
class WinKey final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Fill();

private:
    void OnCreate() override;

    Host::Ref<Host::Transform> _foregroundImage;
    float _duration = 0.75f;
    Host::Ease _ease = Host::Ease::OutElastic;
    Host::Tween _fillTween;
};

/// Fills in the keys found in this level, one after another. It hides itself when it is created, and plays at each
/// later activation.
class WinKeysManager final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

private:
    void OnCreate() override;
    void OnEnable() override;
    Host::Routine FillKeys(int keys);

    std::vector<Host::Ref<WinKey>> _keys;
    float _initialDelay = 1;
    float _delayBetweenKeys = 0.5f;
    Host::Ref<Host::Object> _raysGameObject;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace Karvel::Scripts::UI
