/*
 * Plays the game as a separate process, writing one command per line and reading one line of JSON
 * in answer. Do and Try carry the commands, and the waits poll the state through them, letting
 * game time pass with the wait command. The save folder outlives the process, so Restart and
 * KillAndRestart start a new process on what the last one left there.
 */
#include "support/Playtest.h"

#include <csignal>
#include <fstream>

#include <fmt/format.h>

#include "playtest/ObjectPath.h"

namespace Testing {
namespace {

constexpr double PollSeconds = 0.1;
constexpr double ScreenAnimationSeconds = 0.7;

// A path needs to match just the end of a button's full path.
bool HasButton(const Json& state, const std::string& path) {
    return std::ranges::any_of(state["buttons"].get<std::vector<std::string>>(), [&path](const std::string& button) {
        return Karvel::Playtest::PathEndsIn(button, path);
    });
}

} // namespace

Playtest::Playtest(PlaytestSetup setup) : _setup(std::move(setup)) {
    // Without a record no save file is written, which makes this a first launch. The kit file is
    // written in either case, because Start always names it.
    if (!_setup.record.empty()) {
        _folder.Write("save.json", R"({"SKPD": )" + _setup.record + "}");
    }
    _folder.Write("kit.yaml", _setup.kit);
    Start();
}

Playtest::~Playtest() {
    if (!_isClosed) {
        // An expectation is used here because an exception must not leave a destructor.
        EXPECT_EQ(Close(), 0) << Errors();
    }
}

void Playtest::Start() {
    _process = std::make_unique<Process>(
        Process::Built("karvel-playtest", {"--save-dir", _folder.Path(), "--kit", _folder.Path() / "kit.yaml", "--flow",
                                           _setup.flow, "--seed", std::to_string(_setup.seed), "--size", _setup.size}));
    _isClosed = false;
}

Json Playtest::Try(const std::string& command) {
    _process->WriteLine(command);
    const std::optional<std::string> line = _process->ReadLine();
    // No line means that the program ended without answering, so its error output goes into the
    // message.
    if (!line) {
        throw std::runtime_error(fmt::format("'{}' got no answer: {}", command, Errors()));
    }
    return Json::parse(*line);
}

Json Playtest::Do(const std::string& command) {
    Json answer = Try(command);
    // An answer without "ok" fails as well, since the lookup then yields null.
    if (answer["ok"] != true) {
        throw std::runtime_error(fmt::format("'{}' failed: {}", command, answer.dump()));
    }
    return answer;
}

void Playtest::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

Json Playtest::WaitUntil(const std::function<bool(const Json& state)>& isReached, double seconds) {
    Json state = State();
    for (; !isReached(state); state = State()) {
        // The time is counted in polls, not by a clock. With 0.25 seconds the state is looked at
        // three times, with two waits between, before this throws.
        if ((seconds -= PollSeconds) < 0) {
            // The record is dropped to keep the message readable.
            state.erase("record");
            throw std::runtime_error("waited in vain; the state is " + state.dump());
        }
        Wait(PollSeconds);
    }
    return state;
}

void Playtest::WaitForScreen(const std::string& className, double seconds) {
    WaitUntil([&className](const Json& state) { return state["screen"] == className; }, seconds);
    Wait(ScreenAnimationSeconds);
}

bool Playtest::CanTap(const std::string& path) {
    return HasButton(State(), path);
}

void Playtest::Tap(const std::string& path, double seconds) {
    WaitUntil([&path](const Json& state) { return HasButton(state, path); }, seconds);
    Do("tap " + path);
}

bool Playtest::Shows(const std::string& text) {
    return std::ranges::any_of(State()["texts"].get<std::vector<std::string>>(),
                               [&text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::vector<std::string> Playtest::Journal() {
    // Parsed again in order, which the attributes have.
    _process->WriteLine("journal");
    // Json sorts its keys, so Do would lose the order of the attributes. If the program has ended,
    // value() throws.
    const auto answer = nlohmann::ordered_json::parse(_process->ReadLine().value());
    std::vector<std::string> calls;
    for (const auto& entry : answer.at("calls")) {
        std::string& text = calls.emplace_back(entry["call"]);
        for (const auto& argument : entry["args"]) {
            // A string is added without the quotes that dump would put around it, while a number
            // such as 57 is dumped as it is.
            text += " " + (argument.is_string() ? argument.get<std::string>() : argument.dump());
        }
        for (const auto& [key, value] : entry["attributes"].items()) {
            text += fmt::format(" {}={}", key, value.get<std::string>());
        }
    }
    return calls;
}

int Playtest::Close() {
    // Set before the wait, so that the destructor does not close the program a second time.
    _isClosed = true;
    return _process->Wait();
}

void Playtest::Restart(const std::string& flow) {
    EXPECT_EQ(Close(), 0) << Errors();
    if (!flow.empty()) {
        // The flow is kept, so later restarts use it too.
        _setup.flow = flow;
    }
    Start();
}

void Playtest::KillAndRestart() {
    _process->Signal(SIGKILL);
    // The status is ignored, as a killed program cannot exit with 0. The wait still matters: the
    // old process must be gone before a new one uses the folder.
    Close();
    Start();
}

Json Playtest::SavedRecord() const {
    // Gives what was last saved to disk, which can lag behind Record, and throws if there is no
    // save file yet.
    return Json::parse(std::ifstream(SaveFile())).at("SKPD");
}

} // namespace Testing
