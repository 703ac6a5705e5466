#include "ui/feedback/Burst.h"

#include "host/tweens/Tweens.h"

namespace Karvel::Scripts::UI {
namespace {

/// Steps of this angle spread any number of pieces evenly, without looking like a pattern.
constexpr float GoldenAngle = 137.5f;
/// The pieces fly these shares of the radius, in turn.
constexpr std::array Reaches{1.0f, 0.6f, 0.85f, 0.45f, 0.75f};

} // namespace

void Burst::Describe(Host::Fields& fields) {
    fields.Required("piece", _piece);
    fields.Optional("count", _count);
    fields.Optional("radius", _radius);
    fields.Optional("duration", _duration);
    fields.Optional("fall", _fall);
}

void Burst::OnEnable() {
    _tween.Kill();
    Play();
}

void Burst::Play() {
    // Most bursts are never seen, so their pieces are not built with the scene.
    while (std::ssize(GetObject().Children()) < _count) {
        Host::Instantiate(_piece, {.parent = &GetObject()});
    }
    SetPiecesShown(true);
    Apply(0);
    _tween.Replace(Host::Tweens::Progress(this, _duration, [this](float progress) { Apply(progress); })
                       .SetEase(Host::Ease::Linear)
                       .IgnoreTimeScale()
                       .OnComplete([this] { SetPiecesShown(false); }));
}

void Burst::Apply(float progress) {
    const float flight = Host::Evaluate(Host::Ease::OutExpo, progress);
    const float late = progress * progress;
    const auto pieces = GetObject().Children();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float angle = GoldenAngle * static_cast<float>(i);
        const Host::Vec3 end = Host::AngleAxis(angle, Host::Forward) * Host::Up * Reaches[i % Reaches.size()];
        Host::Transform& piece = pieces[i]->GetTransform();
        piece.SetLocalPosition((end * flight + Host::Down * _fall * late) * _radius);
        piece.SetLocalRotation(Host::AngleAxis(angle + GoldenAngle * progress, Host::Forward));
        piece.SetLocalScale(flight * (1 - late));
    }
}

void Burst::SetPiecesShown(bool shown) {
    for (Host::Object* piece : GetObject().Children()) {
        piece->SetActive(shown);
    }
}

} // namespace Karvel::Scripts::UI
