/*
 * Writes small YAML kit files into the test's save folder, loads them and asks the regional and
 * global kits for the answers. Loading acts on shared kits, so a reference obtained earlier
 * answers by the newest file.
 */
#include "host/kit/KitSettings.h"
#include "host/kit/Kits.h"
#include "support/HostTest.h"

namespace {

using namespace testing;

using KitFile = Testing::HostTest;

TEST_F(KitFile, SetsWhatTheKitsAnswer) {
    Host::LoadKitFile(saveFolder.Write("kit.yaml", R"({rewarded: unavailable, cohort: b, config: {gqgj: "3#1"},
        switches: {vlogo: "0"}, queries: {ISTEST: true}, channelExitDialog: true})"));
    const Host::IRegionalKit& kit = Host::RegionalKit();
    EXPECT_FALSE(kit.IsAdReady("any"));
    EXPECT_EQ(Host::GlobalKit().PlayerCohort(), "b");
    EXPECT_EQ(kit.ConfigValue("gqgj"), "3#1");
    EXPECT_EQ(kit.CustomSwitch("vlogo"), "0");
    EXPECT_TRUE(kit.QueryActivity("ISTEST"));
    EXPECT_FALSE(kit.QueryActivity("ISVIVO"));
    EXPECT_TRUE(kit.SupportsExitDialog());

    // An empty file is valid and drops the earlier settings: ads that were unavailable are ready
    // again.
    Host::LoadKitFile(saveFolder.Write("kit.yaml", ""));
    EXPECT_TRUE(kit.IsAdReady("any"));
}

TEST_F(KitFile, AMistakeNamesItsLineAndWhatIsAllowed) {
    const std::pair<std::string, std::string> cases[] = {
        {"rewarded: maybe", "granted, refused or unavailable"},
        {"queries: {ISTEST: 1}", "ISTEST must be true or false"},
        {"config: [a]", "must be a map"},
        {"reward: granted", "rewarded, fill, cohort"},
    };
    for (const auto& [line, allowed] : cases) {
        const auto file = saveFolder.Write("kit.yaml", "fill: true\n" + line);
        EXPECT_THAT([&file] { Host::LoadKitFile(file); },
                    ThrowsMessage<Host::FatalError>(AllOf(HasSubstr("kit.yaml:2"), HasSubstr(allowed))));
    }
    EXPECT_THROW(Host::LoadKitFile(saveFolder.Path() / "missing.yaml"), Host::FatalError);
}

} // namespace
