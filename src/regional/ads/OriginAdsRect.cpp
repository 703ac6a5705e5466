/*
 * Works out a pixel rectangle for the native banner and has the regional kit open it there. Extent
 * turns the rate into the side of a square, or into nothing, and Open insets that by the margin
 * and records the banner as open for the run.
 */
#include "regional/ads/OriginAdsRect.h"

#include <fmt/format.h>

#include "host/kit/Kits.h"
#include "host/platform/Screen.h"
#include "regional/ads/AdsName.h"

namespace Karvel::Scripts::Regional {

namespace {

constexpr float ScreenRate169 = 1.7777778f;
constexpr float LowestRate = 0.2f;
constexpr int Margin = 20;

} // namespace

void OriginAdsRect::ShowAds_Portrait(std::string_view /*adsName*/, float rate) {
    if (isLoadMsgOpened()) {
        return;
    }
    Host::Log::Info("ADManger =========> AD OpenLoadMsg");
    if (const auto extent = Extent(rate, true)) {
        Open(*extent, 0);
    }
}

void OriginAdsRect::ShowAds4_3(std::string_view /*adName*/, float rate, bool autoScaleUp) {
    Host::Log::Info(
        fmt::format("=========> AD OpenLoadMsg_4_3, rate={0}, autoScaleUp:{1}", rate, autoScaleUp ? "True" : "False"));
    if (const auto extent = Extent(rate, autoScaleUp)) {
        // The cut is a quarter of the inner width: an extent of 1080 leaves 1040, the cut is 260,
        // and the area becomes 1040 by 780.
        Open(*extent, (*extent - 2 * Margin) / 4);
    }
}

void OriginAdsRect::HideAds(std::string_view adName) {
    Host::RegionalKit().CloseAd(adName);
    // The flag is cleared whatever name was given.
    Host::PerRun<Banner>().isOpen = false;
}

std::optional<int> OriginAdsRect::Extent(float rate, bool growsOnTallScreens) {
    const Host::Vec2 screen(Host::Screen::Size());
    const float aspect = screen.y / screen.x;
    // Screens squatter than 16:9 count as wide as a 16:9 screen of their height: 1536 by 2048
    // gives a base of 1152, and a rate of 0.7 an extent of 806.
    const float base =
        aspect < ScreenRate169 ? static_cast<float>(Host::RoundToInt(screen.y / ScreenRate169)) : screen.x;
    if (growsOnTallScreens && rate < 1 && aspect > ScreenRate169) {
        // The extra height raises the rate: 1080 by 2400 has an aspect of about 2.22, so 0.7
        // becomes about 1.14 and is then clamped to 1.
        rate += aspect - ScreenRate169;
    }
    rate = Host::Clamp01(rate);
    if (rate < LowestRate) {
        Host::Log::Info(fmt::format("=========> AD OpenLoadMsg heightRate:{0}, will not show", rate));
        return std::nullopt;
    }
    return static_cast<int>(std::floor(rate * base));
}

void OriginAdsRect::Open(int extent, int heightCut) {
    const Host::Int2 screen = Host::Screen::Size();
    const int width = extent - 2 * Margin;
    // The cut lowers the top and shortens the height equally, so the bottom edge stays 20 pixels
    // above the screen's. At 1080 by 2400 with an extent of 1080, a cut of 0 spans 1340 to 2380,
    // and one of 260 spans 1600 to 2380.
    const Host::PixelRect area{(screen.x - extent) / 2 + Margin, screen.y + heightCut - extent + Margin, width,
                               width - heightCut};
    Host::RegionalKit().OpenNativeAd(AdsName::load_msg, area, screen);
    Host::PerRun<Banner>().isOpen = true;
}

} // namespace Karvel::Scripts::Regional
