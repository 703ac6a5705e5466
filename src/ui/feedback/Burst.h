#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::UI {

/// Flings copies of a piece outwards and shrinks them away whenever it appears: the sparkle of a prize.
class Burst final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnEnable() override;
    void Play();
    void Apply(float progress);
    void SetPiecesShown(bool shown);

    Host::Template<> _piece;
    int _count = 14;
    float _radius = 200;
    float _duration = 0.7f;
    /// How far the pieces have sunk by the end, as a share of the radius.
    float _fall = 0.35f;
    Host::Tween _tween;
};

} // namespace Karvel::Scripts::UI
