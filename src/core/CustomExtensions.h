#pragma once

#include <string>
#include <utility>

#include "core/CoreFwd.h"
#include "host/Host.h"

namespace Host {
class Animator;
class Camera;
class Image;
class NavMeshAgent;
} // namespace Host

/// Stateless helpers that the whole game shares.
namespace GameCore::Scripts::Utilities::CustomExtensions {

/// Maps a value linearly from one range onto another, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

/// One frame's share of a turn towards a direction: it eases in, and is a little faster the wider the angle.
inline void TurnTowards(Host::Transform& transform, const Host::Vec3& direction, float speed) {
    const Host::Quat goal = Host::LookRotation(direction);
    const float eagerness = Remap(Host::Angle(transform.Rotation(), goal), 0, 180, 0.85f, 1);
    transform.SetRotation(Host::Slerp(transform.Rotation(), goal, eagerness * speed * Host::Time::DeltaTime()));
}

/// True on the screen and in a generous margin around it. The depth is not tested.
bool IsInCameraFrustum(const Host::Vec3& position, const Host::Camera& camera);
bool IsInCameraFrustum(const Host::Transform& transform, const Host::Camera& camera);

void SetAlpha(Host::Image& image, float alpha);

template <class List>
void Shuffle(List& list) {
    Host::RandomGenerator generator = Host::Random::NewGenerator();
    for (auto count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::iter_swap(std::begin(list) + generator.Range(0, count), std::begin(list) + count - 1);
    }
}

/// A point of the navigation mesh near the centre, in one of the areas of the mask, or the centre itself when none is
/// found.
Host::Vec3 RandomNavPointInRadius(const Host::Vec3& center, float radius, int areaMask);
/// The same, sought at least a fraction of the radius away from the centre along every axis.
Host::Vec3 RandomNavPointInRadius(const Host::Vec3& center, float radius, float centerOffsetPercentage, int attempts);

bool DidReachDestination(const Host::NavMeshAgent& agent);

void ResetAllTriggers(Host::Animator& animator);

/// 999, 1k, 1.2k, 1.5M and so on. The digit after the point is cut off, not rounded.
std::string CurrencyPrettyString(float amount);
std::string CurrencyPrettyString(int amount);

/// Rounds, then cuts down to whole hundreds, or to whole tens below 100.
int ConvertToPrettyInt(float value);

} // namespace GameCore::Scripts::Utilities::CustomExtensions
