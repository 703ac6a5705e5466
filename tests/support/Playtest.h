#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Folders.h"
#include "support/Process.h"

namespace Testing {

using Json = nlohmann::json;

struct PlaytestSetup {
    /// JSON: the tree under "SKPD" to start from, or nothing for a first launch.
    std::string record{};
    /// YAML: the kit file.
    std::string kit{};
    std::string flow = "live";
    int seed = 1;
    std::string size = "540x960";
};

/// Plays the real karvel-playtest program. What goes wrong ends the test with an exception, and the program must exit
/// with status 0 when this object goes, unless the test has called Close itself.
class Playtest {
public:
    explicit Playtest(PlaytestSetup setup = {});
    ~Playtest();

    /// The answer to a command, which must be ok.
    Json Do(const std::string& command);
    /// The answer, ok or not. After a failed command the program exits with status 1.
    Json Try(const std::string& command);

    void Wait(double seconds);
    Json State() { return Do("state"); }
    Json Record() { return State()["record"]; }

    /// Plays on until the state is as wanted, and gives that state.
    Json WaitUntil(const std::function<bool(const Json& state)>& isReached, double seconds = 15);
    /// Also waits for the screen to finish coming in.
    void WaitForScreen(const std::string& className, double seconds = 15);

    /// Whether a tap would reach this button now.
    bool CanTap(const std::string& path);
    /// Waits for the button to be within reach, then taps it.
    void Tap(const std::string& path, double seconds = 15);
    /// Whether a text on show contains this.
    bool Shows(const std::string& text);

    /// The journal since it was last asked for, each call as one text, such as "levelFinish level_1 57" or
    /// "event self_game level=level_1 complete=1 buffs=0".
    std::vector<std::string> Journal();

    /// Ends the program like a closed window, and gives its exit status.
    int Close();
    /// Closes the program and starts it again on the same save folder; in another flow, if one is named.
    void Restart(const std::string& flow = {});
    /// Ends the program with no chance to save, and starts it again.
    void KillAndRestart();

    std::filesystem::path SaveFile() const { return _folder.Path() / "save.json"; }
    /// The tree under "SKPD" in the save file.
    Json SavedRecord() const;
    std::string Errors() const { return _process->Errors(); }

private:
    void Start();

    PlaytestSetup _setup;
    TemporaryFolder _folder;
    std::unique_ptr<Process> _process;
    bool _isClosed = false;
};

} // namespace Testing
