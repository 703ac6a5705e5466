#pragma once

#include <filesystem>

/// The picture's settings for this run. They hold with or without a Display.
namespace Host::Graphics {

inline constexpr int HighestQualityLevel = 2;

/// 0 has neither shadows nor smoothed edges, 1 has coarser shadows, 2 (the default) has everything.
int QualityLevel();
void SetQualityLevel(int level);

/// Frames a second, 60 by default; whoever drives the engine keeps to it.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// How many refreshes of the display each picture waits for, 1 by default; 0 leaves the pace to the frame rate.
int VSyncCount();
void SetVSyncCount(int count);

/// Has the next picture that is drawn saved as a PNG file.
void CaptureScreenshot(const std::filesystem::path& file);
/// The file that was asked for, once; empty when there is none. For the Display.
std::filesystem::path TakeScreenshotRequest();

} // namespace Host::Graphics
