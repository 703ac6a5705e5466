#pragma once

#include <optional>
#include <string_view>

#include "host/Host.h"

namespace Karvel::Scripts::Regional {

/// Places the native banner at the bottom centre of the screen. The rate is its share of the screen's usable width.
class OriginAdsRect final : public Host::Component {
public:
    static bool isLoadMsgOpened() { return Host::PerRun<Banner>().isOpen; }

    /// A square, unless the banner is open already.
    void ShowAds_Portrait(std::string_view adsName, float rate);
    /// A rectangle of about four by three.
    void ShowAds4_3(std::string_view adName, float rate, bool autoScaleUp);
    void HideAds(std::string_view adName);

private:
    struct Banner {
        bool isOpen = false;
    };

    /// The side of the square with its margins, in pixels; nothing when it would be too small to show.
    static std::optional<int> Extent(float rate, bool growsOnTallScreens);
    void Open(int extent, int heightCut);
};

} // namespace Karvel::Scripts::Regional
