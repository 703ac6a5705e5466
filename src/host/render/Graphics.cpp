/*
 * Holds the picture's settings for each run, brought into range as they are set, and a screenshot
 * request that is handed out once.
 */
#include "host/render/Graphics.h"

#include "host/Host.h"

namespace Host::Graphics {

namespace {

struct Settings {
    int qualityLevel = HighestQualityLevel;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    std::filesystem::path screenshot;
};

} // namespace

int QualityLevel() {
    return PerRun<Settings>().qualityLevel;
}

void SetQualityLevel(int level) {
    // Out-of-range levels move to the nearest valid one: 5 becomes 2 and -1 becomes 0.
    PerRun<Settings>().qualityLevel = Clamp(level, 0, HighestQualityLevel);
}

int TargetFrameRate() {
    return PerRun<Settings>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Never 0, because the frame period is found by dividing by it.
    PerRun<Settings>().targetFrameRate = std::max(framesPerSecond, 1);
}

int VSyncCount() {
    return PerRun<Settings>().vSyncCount;
}

void SetVSyncCount(int count) {
    PerRun<Settings>().vSyncCount = std::max(count, 0);
}

void CaptureScreenshot(const std::filesystem::path& file) {
    // A second request before the next drawing replaces the first.
    PerRun<Settings>().screenshot = file;
}

std::filesystem::path TakeScreenshotRequest() {
    return std::exchange(PerRun<Settings>().screenshot, {});
}

} // namespace Host::Graphics
