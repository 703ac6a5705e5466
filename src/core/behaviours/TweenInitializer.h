#pragma once

#include "host/Host.h"
#include "host/tweens/Tweens.h"

namespace GameCore::Scripts::Utilities {

/// Makes room for the tweens of a busy level before play begins.
class TweenInitializer final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override {
        fields.Optional("tweensCapacity", _tweensCapacity);
        fields.Optional("sequencesCapacity", _sequencesCapacity);
    }

private:
    void OnCreate() override { Host::Tweens::Reserve(_tweensCapacity + _sequencesCapacity); }

    int _tweensCapacity = 500;
    int _sequencesCapacity = 50;
};

} // namespace GameCore::Scripts::Utilities
