#pragma once

#include "host/Host.h"
#include "regional/Tokens.h"

namespace Host {
class RectTransform;
}

namespace Karvel::Scripts::Regional {

/// The native push slot of the main menu. A dialog that covers the menu hides it, and brings it back afterwards.
class VeskPushItem final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// Opens the advert and makes this the current slot.
    void Show();
    /// Closes the advert for good: there is no current slot afterwards.
    void Close();
    /// These two leave the current slot as it is.
    void CheckShow();
    void Hide();

    static void ShowCurrentVeskPushItem();
    static void HideCurrentVeskPushItem();

    /// The advert is open while at least one token is held.
    void AddPushTokens(Host::Object& token);
    void RemovePushTokens(Host::Object& token);

private:
    static inline Host::Ref<VeskPushItem> s_currentVeskPushItem;

    Host::Ref<Host::RectTransform> _content;
    Tokens _pushTokens;
    bool _isShowing = false;
};

} // namespace Karvel::Scripts::Regional
