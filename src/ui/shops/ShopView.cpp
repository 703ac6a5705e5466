/*
 * Slides the shop panel in from below and out again, and raises an event at the start of each
 * move. The outer object is switched on before the slide in and off only after the slide out, so
 * the panel stays visible while it moves.
 */
#include "ui/shops/ShopView.h"

#include "host/widgets/Button.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float HiddenY = -1500;
constexpr float SlideInDuration = 0.5f;
constexpr float SlideOutDuration = 0.35f;

} // namespace

void ShopView::Describe(Host::Fields& fields) {
    fields.Required("backButton", _backButton);
    fields.Required("shopViewTransform", _shopViewTransform);
    fields.Required("shopSquareTransform", _shopSquareTransform);
}

void ShopView::OnCreate() {
    _shopViewTransform->SetActive(false);
    _backButton->Clicked.Add(this, &ShopView::OnCloseShop);
}

void ShopView::Show(Host::Callback<> onComplete) {
    // Closing turned the back button off, so each opening has to turn it on again.
    _backButton->SetInteractable(true);
    Opened.Raise();
    // Starts every opening from the hidden height and keeps x, even if the panel was still on its
    // way out.
    _shopSquareTransform->SetAnchoredPosition({_shopSquareTransform->AnchoredPosition().x, HiddenY});
    _shopViewTransform->SetActive(true);
    SlideTo(0, SlideInDuration).SetEase(Host::Ease::OutBack).OnComplete(std::move(onComplete));
}

void ShopView::OnCloseShop() {
    // Keeps a second press from starting the close again during the slide.
    _backButton->SetInteractable(false);
    Closed.Raise();
    SlideTo(HiddenY, SlideOutDuration).SetEase(Host::Ease::InBack).OnComplete([this] {
        _shopViewTransform->SetActive(false);
    });
}

Host::Tween ShopView::SlideTo(float y, float duration) {
    // Both directions share this one tween, so a new slide takes the place of the one held before.
    _moveTween.Replace(Host::Tweens::AnchoredMoveY(this, *_shopSquareTransform, y, duration));
    return _moveTween;
}

} // namespace Karvel::Scripts::UI
