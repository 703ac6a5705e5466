#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "support/Playtest.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::Json;
using Testing::Process;
using Testing::TemporaryFolder;

std::vector<std::string> WithEnvironment(std::vector<std::string> settings, const std::vector<std::string>& command) {
    settings.insert(settings.begin(), "env");
    settings.insert(settings.end(), command.begin(), command.end());
    return settings;
}

TEST(ProgramTest, BadInputGetsOneClearLineAndAnExitStatus) {
    const TemporaryFolder folder;
    const std::string badKit = folder.Write("kit.yaml", "rewarded: maybe");
    const struct {
        std::vector<std::string> options;
        int status;
        std::string message;
    } cases[]{
        {{"--flow", "other"}, 2, "expected live or alternative"},
        {{"--size", "0x0"}, 2, "expected WxH"},
        {{"--speed", "3"}, 2, "--save-dir"},
        {{"--kit", badKit}, 1, "granted, refused or unavailable"},
        {{"--kit", folder.Path() / "none.yaml"}, 1, "none.yaml"},
        {{"--content", folder.Path()}, 1, "Application.yaml"},
    };
    for (const auto& [options, status, message] : cases) {
        Process program(Process::Built("karvel-playtest", options));
        EXPECT_EQ(program.Wait(), status) << options[0];
        EXPECT_THAT(program.Errors(), HasSubstr(message));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }
}

TEST(ProgramTest, AFailedCommandIsAnsweredAndSpoilsTheExitStatus) {
    Testing::Playtest game;
    for (const char* command : {"dance", "wait", "wait soon", "drag 2 0", "tap WinScreen/nextButton", "key F13"}) {
        EXPECT_EQ(game.Try(command)["ok"], false) << command;
    }
    EXPECT_EQ(game.State()["flowState"], "MainMenu");
    EXPECT_EQ(game.Close(), 1);
}

TEST(ProgramTest, AButtonThatFillsItsParentCanBeTappedByItsPath) {
    Testing::Playtest game({.record = R"({"ProgressData": {"Level": 5}})"});
    game.Do("wait 1");
    ASSERT_EQ(game.State()["buttons"], Json::array({"Gameplay/Canvas/Tutorials/PushBonusTutorial/backButton"}));
    game.Do("tap PushBonusTutorial/backButton");
    game.Do("wait 1");
    EXPECT_THAT(game.State()["buttons"].dump(), testing::Not(HasSubstr("PushBonusTutorial")));
}

TEST(ProgramTest, WithoutADisplayTheGameSaysSoAndDoesNotRunUnseen) {
    const TemporaryFolder folder;
    Process game(WithEnvironment({"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"},
                                 Process::Built("karvel", {"--save-dir", folder.Path()})));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("display"));
}

/// The real game in a real window, on a desktop of its own.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const std::string& desktopSize = "360x640")
        : desktop({"Xvfb", "-displayfd", "1", "-screen", "0", desktopSize + "x24", "-nolisten", "tcp", "-noreset"}) {}

    void Run(const std::string& command) const {
        Process shell({"env", display, "sh", "-c", command});
        ASSERT_EQ(shell.Wait(), 0) << command << ": " << shell.Errors();
    }

    /// In grey, one byte a pixel.
    std::string Picture() const {
        const std::filesystem::path file = folder.Path() / "picture";
        Run(fmt::format("import -silent -window root -depth 8 gray:{}", file.string()));
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static double ShareChanged(const std::string& before, const std::string& after) {
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            changed += std::abs(static_cast<unsigned char>(before[i]) - static_cast<unsigned char>(after[i])) > 12;
        }
        return changed / static_cast<double>(before.size());
    }

    /// The machine may be slow or busy, so the test waits for what it wants to see instead of for a time.
    static bool Eventually(const std::function<bool()>& isSeen) {
        for (const auto end = std::chrono::steady_clock::now() + 180s; std::chrono::steady_clock::now() < end;) {
            if (isSeen()) {
                return true;
            }
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }

    /// Once the picture has come and stands still.
    std::string SettledPicture() const {
        std::string picture = Picture();
        const std::string black(picture.size(), '\0');
        EXPECT_TRUE(Eventually([&] {
            const std::string before = std::exchange(picture, Picture());
            return ShareChanged(black, picture) > 0.9 && ShareChanged(before, picture) < 0.1;
        }));
        return picture;
    }

    /// The game in a window of the desktop's size, with a fresh save and no sound.
    Process StartGame(const std::string& size) const {
        return Process(WithEnvironment({display, "SDL_AUDIODRIVER=dummy"},
                                       Process::Built("karvel", {"--save-dir", folder.Path(), "--size", size})));
    }

    /// Drags upwards from (x, y) until the picture has changed by more than a share since the menu: play has begun.
    bool DragLeavesTheMenu(const std::string& menu, int x, int y, double share) const {
        return Eventually([&] {
            Run(fmt::format("xdotool mouseup 1 mousemove {0} {1} mousedown 1 sleep 0.2 mousemove {0} {2} sleep 1", x, y,
                            y - 80));
            return ShareChanged(menu, Picture()) > share;
        });
    }

    TemporaryFolder folder;
    Process desktop;
    std::string display = "DISPLAY=:" + desktop.ReadLine().value();
};

TEST_F(WindowTest, TheMouseSteersTheCreatureResizingHarmsNothingAndSigtermSaves) {
    Process game = StartGame("360x640");
    // As soon as the window is there, while the game may still be loading: down to a sliver and back.
    Run("xdotool search --sync --name Karvel "
        "windowsize 1 640 sleep 0.1 windowsize 500 90 sleep 0.1 windowsize 360 640");
    const std::string menu = SettledPicture();
    ASSERT_FALSE(HasFailure()) << game.Errors();

    // The camera follows the creature, so the whole level slides by; the menu's leaving changes only a sixth.
    ASSERT_TRUE(DragLeavesTheMenu(menu, 180, 330, 0.45)) << game.Errors();

    Run("xdotool search --name Karvel windowsize 360 300 sleep 0.3 windowsize 130 640 sleep 0.3");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.json"));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(Json::parse(std::ifstream(folder.Path() / "save.json"))["SKV"], "1.0.0");

    desktop.Signal(SIGTERM);
    desktop.Wait();
}

class WideWindowTest : public WindowTest {
protected:
    WideWindowTest() : WindowTest("1280x720") {}
};

TEST_F(WideWindowTest, ADragInTheBarsBesideThePictureStartsPlayAndSteers) {
    Process game = StartGame("1280x720");
    Run("xdotool search --sync --name Karvel");
    const std::string menu = SettledPicture();
    ASSERT_FALSE(HasFailure()) << game.Errors();

    // The picture is 540 wide in the middle; the drag is in the left bar, well away from it.
    ASSERT_TRUE(DragLeavesTheMenu(menu, 120, 400, 0.2)) << game.Errors();
    Run("xdotool mouseup 1");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    desktop.Signal(SIGTERM);
    desktop.Wait();
}

} // namespace
