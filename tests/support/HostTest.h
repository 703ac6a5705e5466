#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Host.h"
#include "support/Folders.h"

namespace Testing {

/// A real engine on a virtual clock. A test fails if the host reports a fault that it has not claimed.
class HostTest : public testing::Test {
protected:
    explicit HostTest(const std::filesystem::path& content = SourceFolder() / "tests/fixtures/content")
        : engine({content, BuildFolder() / "sounds", saveFolder.Path()}) {}

    void TearDown() override { EXPECT_EQ(TakeFaults(), 0) << "the host reported a fault"; }

    /// Instantiates an object that is written in the content format.
    static Host::Object& Spawn(const std::string& yaml) {
        return Host::Instantiate(Host::Resources::ParseTemplate(yaml));
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(Host::Time::StepLength);
        }
    }

    void RunFor(float seconds) { RunFrames(Host::RoundToInt(seconds / Host::Time::StepLength)); }

    /// Runs frames until the condition holds; false when the time runs out first.
    template <class Condition>
    [[nodiscard]] bool RunUntil(const Condition& condition, float seconds = 10) {
        for (int left = Host::RoundToInt(seconds / Host::Time::StepLength); !condition(); --left) {
            if (left == 0) {
                return false;
            }
            RunFrames(1);
        }
        return true;
    }

    /// The number of faults since the last call.
    int TakeFaults() { return Host::FaultCount() - std::exchange(_faultsSeen, Host::FaultCount()); }

    TemporaryFolder saveFolder;
    Host::Engine engine;

private:
    int _faultsSeen = Host::FaultCount();
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Host::Distance(arg, expected) <= static_cast<float>(tolerance);
}

} // namespace Testing

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) {
        *out << (i == 0 ? "(" : ", ") << v[i];
    }
    *out << ")";
}

} // namespace glm
