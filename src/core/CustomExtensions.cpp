/*
 * Implements the shared helpers for visibility tests, random navigation points, agent and animator
 * handling, and short number texts. They keep no state between calls. Both RandomNavPointInRadius
 * overloads run through FirstNavPoint and differ in how they draw an offset, which is given as a
 * fraction of the radius.
 */
#include "core/CustomExtensions.h"

#include <array>

#include <fmt/format.h>

#include "host/animation/Animator.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/render/Camera.h"
#include "host/widgets/Image.h"

namespace GameCore::Scripts::Utilities::CustomExtensions {

namespace {

// The screen spans 0 to 1 on both axes, so the box reaches half a screen further to each side and
// a tenth further above and below.
constexpr Host::Vec2 ViewportMin{-0.5f, -0.1f};
constexpr Host::Vec2 ViewportMax{1.5f, 1.1f};
constexpr int NavPointTries = 10;

constexpr std::array<std::string_view, 5> NamedSuffixes{"", "k", "M", "B", "T"};
constexpr std::size_t LetterCount = 26;
// 5 + 2 * 26 = 57 suffixes, so the last index is 56.
constexpr std::size_t SuffixCount = NamedSuffixes.size() + 2 * LetterCount;

/// After the named ones come "aa" to "bz".
std::string Suffix(std::size_t index) {
    if (index < NamedSuffixes.size()) {
        return std::string(NamedSuffixes[index]);
    }
    index -= NamedSuffixes.size();
    // Index 5 becomes 0 and gives "aa", 31 becomes 26 and gives "ba", and 56 becomes 51 and gives
    // "bz".
    return {static_cast<char>('a' + index / LetterCount), static_cast<char>('a' + index % LetterCount)};
}

template <class Offset>
Host::Vec3 FirstNavPoint(const Host::Vec3& center, float radius, int tries, const Offset& drawOffset,
                         int areaMask = Host::Navigation::AllAreas) {
    // Each try draws a fresh offset, and the first hit wins. With no tries at all the centre is
    // returned.
    for (int i = 0; i < tries; ++i) {
        if (const auto point = Host::Navigation::SamplePosition(center + drawOffset() * radius, radius, areaMask)) {
            return *point;
        }
    }
    return center;
}

} // namespace

bool IsInCameraFrustum(const Host::Vec3& position, const Host::Camera& camera) {
    const Host::Vec3 point = camera.WorldToViewportPoint(position);
    return point.x >= ViewportMin.x && point.x <= ViewportMax.x && point.y >= ViewportMin.y && point.y <= ViewportMax.y;
}

bool IsInCameraFrustum(const Host::Transform& transform, const Host::Camera& camera) {
    return IsInCameraFrustum(transform.Position(), camera);
}

void SetAlpha(Host::Image& image, float alpha) {
    image.SetAlpha(alpha);
}

Host::Vec3 RandomNavPointInRadius(const Host::Vec3& center, float radius, int areaMask) {
    return FirstNavPoint(center, radius, NavPointTries, Host::Random::InsideUnitSphere, areaMask);
}

Host::Vec3 RandomNavPointInRadius(const Host::Vec3& center, float radius, float centerOffsetPercentage, int attempts) {
    return FirstNavPoint(center, radius, attempts, [centerOffsetPercentage] {
        Host::Vec3 offset;
        for (int axis = 0; axis < 3; ++axis) {
            // With a fraction of 0.5 and a radius of 10, each axis ends up 5 to 10 units from the
            // centre before the point is moved onto the mesh.
            offset[axis] = Host::Random::Range(centerOffsetPercentage, 1.0f);
        }
        // The signs are drawn after all three sizes. Merging the loops would change the sequence
        // of random draws.
        for (int axis = 0; axis < 3; ++axis) {
            offset[axis] *= Host::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
        }
        return offset;
    });
}

bool DidReachDestination(const Host::NavMeshAgent& agent) {
    if (agent.PathPending() || agent.RemainingDistance() > agent.StoppingDistance()) {
        return false;
    }
    // Being within the stopping distance is not enough: an agent that still has a path must also
    // stand completely still.
    return !agent.HasPath() || Host::SqrLength(agent.Velocity()) == 0;
}

void ResetAllTriggers(Host::Animator& animator) {
    for (const Host::AnimatorParameter& parameter : animator.Parameters()) {
        if (parameter.kind == Host::AnimatorParameter::Kind::Trigger) {
            animator.ResetTrigger(parameter.id);
        }
    }
}

std::string CurrencyPrettyString(float amount) {
    std::size_t index = 0;
    // Each round cuts to one decimal of the next unit: 1250 gives floor(12.5) / 10 = 1.2, hence
    // "1.2k". The index stops at the last suffix, after which the number itself grows. Negative
    // amounts skip the loop, so -1500 stays "-1500".
    for (; index + 1 < SuffixCount && amount >= 1000; ++index) {
        amount = std::floor(amount / 100) / 10;
    }
    return fmt::format("{:.{}f}{}", amount, amount == std::trunc(amount) ? 0 : 1, Suffix(index));
}

std::string CurrencyPrettyString(int amount) {
    return CurrencyPrettyString(static_cast<float>(amount));
}

int ConvertToPrettyInt(float value) {
    const int rounded = Host::RoundToInt(value);
    // The larger divisor has to come first: 1234 becomes 1200 and 57 becomes 50. Values below 10,
    // negative ones included, are only rounded.
    for (const int divisor : {100, 10}) {
        if (rounded >= divisor) {
            return rounded / divisor * divisor;
        }
    }
    return rounded;
}

} // namespace GameCore::Scripts::Utilities::CustomExtensions
