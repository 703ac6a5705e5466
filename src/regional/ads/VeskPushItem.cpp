/*
 * Opens and closes one native advert placement, either for a slot that is showing or for tokens
 * that are held. Show records its item in a static reference, and through that reference other
 * dialogs hide and reopen the advert without knowing the item. Close drops the reference, so a
 * later ShowCurrentVeskPushItem finds nothing to reopen.
 */
#include "regional/ads/VeskPushItem.h"

#include "host/kit/Kits.h"
#include "host/widgets/RectTransform.h"

namespace Karvel::Scripts::Regional {

namespace {

constexpr std::string_view Placement = "mini_video";

} // namespace

void VeskPushItem::Describe(Host::Fields& fields) {
    fields.Required("content", _content);
}

void VeskPushItem::Show() {
    if (!_isShowing) {
        s_currentVeskPushItem = this;
        CheckShow();
    }
}

void VeskPushItem::Close() {
    // Also while a dialog hides it, or closing the dialog would bring it back over the level.
    if (s_currentVeskPushItem == this) {
        s_currentVeskPushItem = nullptr;
    }
    if (_isShowing) {
        Hide();
    }
}

void VeskPushItem::CheckShow() {
    // The exchange sets the flag and yields its former value, so a repeated call while showing
    // does not ask the kit again.
    if (!std::exchange(_isShowing, true)) {
        Host::RegionalKit().OpenNativeAdWhenReady(Placement, *_content);
    }
}

void VeskPushItem::Hide() {
    // Clearing the flag lets the next CheckShow open the advert again.
    _isShowing = false;
    Host::RegionalKit().CloseAd(Placement);
}

void VeskPushItem::ShowCurrentVeskPushItem() {
    if (s_currentVeskPushItem) {
        s_currentVeskPushItem->CheckShow();
    }
}

void VeskPushItem::HideCurrentVeskPushItem() {
    if (s_currentVeskPushItem) {
        s_currentVeskPushItem->Hide();
    }
}

void VeskPushItem::AddPushTokens(Host::Object& token) {
    if (_pushTokens.Add(token)) {
        Host::RegionalKit().OpenNativeAdWhenReady(Placement, *_content);
    }
}

void VeskPushItem::RemovePushTokens(Host::Object& token) {
    if (_pushTokens.Remove(token)) {
        Host::RegionalKit().CloseAd(Placement);
    }
}

} // namespace Karvel::Scripts::Regional
