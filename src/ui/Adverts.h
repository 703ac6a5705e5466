#pragma once

#include <string_view>

#include "host/Host.h"

namespace Karvel::Scripts::UI {

/// The interstitial that follows the opening of a shop.
inline constexpr std::string_view ShopInterstitial = "game_fail";

/// Whether a rewarded advert is ready. This also reports to analytics that it is on offer, so do not poll it.
bool CanOfferAdvert(std::string_view placement);
/// The same question, without the report.
bool IsAdvertReady(std::string_view placement);

void ShowNativeBanner();
void HideNativeBanner();

/// Asks for an interstitial a moment from now, even if whoever asked is gone by then.
void RequestInterstitialSoon(std::string_view placement);

/// A rewarded advert's completion that acts only when the reward was granted.
template <class T, class Function>
Host::Callback<bool> IfGranted(T* owner, Function function) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the outer std::function owns the inner one
    return {owner, [grant = Host::Callback<>(owner, function)](bool isGranted) {
                if (isGranted) {
                    grant();
                }
            }};
}

} // namespace Karvel::Scripts::UI
