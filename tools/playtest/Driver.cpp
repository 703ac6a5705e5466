/*
 * Reads commands line by line, carries them out on the play session and writes one line of JSON
 * for each. Execute finds the command in a table, splits the arguments and calls the matching
 * method, whose result Run merges into the answer. A method returns an empty result when it has
 * nothing to add and throws a Failure when it cannot do its work. The session and the finger
 * outlast a command, so one command acts on the state that the earlier ones left.
 */
#include "playtest/Driver.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

#include <fmt/format.h>

#include "host/Host.h"
#include "playtest/ContentCheck.h"
#include "playtest/Failure.h"
#include "playtest/Monkey.h"
#include "playtest/autopilot/Autopilot.h"

namespace Karvel::Playtest {
namespace {

// The upper limit for the durations given to wait, play and monkey, in seconds.
constexpr float LongestWait = 1e6f;
constexpr int HighestLevel = 1'000'000;

// Reads the whole text as a number within the limits, both included, or throws a Failure that
// names them.
template <class T>
T Number(const std::string& text, T least, T most) {
    T number{};
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The string ends in a zero character, so `rest` pointing at anything else means leftovers:
    // "5x" stops at the x and is refused. The range is tested as a negated "within" because
    // from_chars accepts "nan", which fails both comparisons and so is refused too.
    if (error != std::errc() || *rest != '\0' || !(number >= least && number <= most)) {
        throw Failure(fmt::format("expected a number from {} to {}, not '{}'", least, most, text));
    }
    return number;
}

/// Up to `count` words; the last one takes the rest of the line, so that a file's name may hold blanks.
std::vector<std::string> Words(std::istream& line, std::size_t count) {
    std::vector<std::string> words;
    // Leaves room for the last argument: with a count of 1 the loop reads nothing, and "my
    // shot.png" stays whole. With a count of 0 any further text still becomes a word, so that
    // Execute sees one too many and refuses "lift now".
    for (std::string word; words.size() + 1 < count && line >> word;) {
        words.push_back(word);
    }
    // If only blanks are left, getline fails and no empty argument is added. Otherwise trailing
    // blanks are cut, along with the carriage return of a Windows line ending.
    if (std::string rest; std::getline(line >> std::ws, rest)) {
        words.push_back(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
    }
    return words;
}

} // namespace

bool Driver::Run(std::istream& input, std::ostream& output) {
    bool allSucceeded = true;
    for (std::string line; std::getline(input, line);) {
        // A blank line gets no answer, so a caller that counts answers must not expect one for it.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        Json answer = {{"ok", true}};
        try {
            // An object's entries overwrite those of the answer, which lets Campaign and Check set
            // "ok" to false without throwing. Only a Failure becomes an answer; other exceptions
            // leave this loop.
            if (const Json result = Execute(line); result.is_object()) {
                answer.update(result);
            }
        } catch (const Failure& failure) {
            answer = {{"ok", false}, {"error", failure.what()}};
        }
        allSucceeded &= answer["ok"].get<bool>();
        // Printed without indentation to stay on one line. Bytes that are not valid UTF-8 are
        // replaced, where the default would throw. The flush lets a caller at the other end of a
        // pipe read the answer before it sends the next command.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    _session.GetLifecycle().Close();
    return allSucceeded;
}

Json Driver::Execute(const std::string& line) {
    // `parameters` is both the usage text and the argument count: each parameter is written with
    // one blank before it, so " X Y" stands for two. A blank inside a parameter's name would raise
    // the count.
    struct Command {
        std::string_view name;
        std::string_view parameters;
        Json (Driver::*run)(Arguments);
    };
    static constexpr Command Commands[]{
        {"wait", " SECONDS", &Driver::Wait},
        {"drag", " X Y", &Driver::Drag},
        {"lift", "", &Driver::Lift},
        {"tap", " PATH", &Driver::Tap},
        {"key", " NAME", &Driver::Key},
        {"type", " TEXT", &Driver::Type},
        {"background", "", &Driver::Background},
        {"foreground", "", &Driver::Foreground},
        {"shot", " FILE", &Driver::Shot},
        {"state", "", &Driver::State},
        {"journal", "", &Driver::Journal},
        {"finish", "", &Driver::Finish},
        {"play", " SECONDS", &Driver::Play},
        {"rush", "", &Driver::Rush},
        {"campaign", " LEVEL", &Driver::Campaign},
        {"monkey", " SECONDS", &Driver::Monkey},
        {"resume", "", &Driver::Resume},
        {"check", "", &Driver::Check},
        {"stats", "", &Driver::Stats},
    };

    std::istringstream words(line);
    std::string name;
    words >> name;
    const Command* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) {
        std::vector<std::string_view> names;
        std::ranges::transform(Commands, std::back_inserter(names), &Command::name);
        throw Failure(fmt::format("unknown command '{}'; there are {}", name, fmt::join(names, ", ")));
    }
    const auto count = static_cast<std::size_t>(std::ranges::count(command->parameters, ' '));
    // The stream already stands behind the command's name, so only the arguments are left to
    // split.
    const std::vector<std::string> arguments = Words(words, count);
    if (arguments.size() != count) {
        throw Failure(fmt::format("usage: {}{}", name, command->parameters));
    }
    return (this->*command->run)(arguments);
}

Json Driver::Wait(Arguments arguments) {
    _session.RunFor(Number(arguments[0], 0.0f, LongestWait));
    return {};
}

Json Driver::Drag(Arguments arguments) {
    if (!_finger.Drag({Number(arguments[0], -1.0f, 1.0f), Number(arguments[1], -1.0f, 1.0f)})) {
        throw Failure("no touch reaches the joystick");
    }
    return {};
}

Json Driver::Lift(Arguments /*arguments*/) {
    _finger.Lift();
    return {};
}

Json Driver::Tap(Arguments arguments) {
    _finger.Tap(arguments[0]);
    return {};
}

Json Driver::Key(Arguments arguments) {
    std::vector<std::string_view> names;
    std::ranges::remove_copy(Host::EnumNames<Host::Key>, std::back_inserter(names), "");
    const auto found = std::ranges::find(names, arguments[0]);
    if (found == names.end()) {
        throw Failure(fmt::format("unknown key '{}'; there are {}", arguments[0], fmt::join(names, ", ")));
    }
    _finger.Press(static_cast<Host::Key>(found - names.begin()));
    return {};
}

Json Driver::Type(Arguments arguments) {
    Host::Input::PushText(arguments[0]);
    // Runs a frame so that the text has had its turn before the next command.
    _session.RunFrame();
    return {};
}

Json Driver::Background(Arguments /*arguments*/) {
    // The finger is lifted first, so that no touch is held while in the background. An app that
    // wants to quit is not sent there, and the command still succeeds.
    _finger.Lift();
    if (!Host::App().WantsToQuit()) {
        _session.GetLifecycle().SetInBackground(true);
    }
    return {};
}

Json Driver::Foreground(Arguments /*arguments*/) {
    _session.GetLifecycle().SetInBackground(false);
    return {};
}

Json Driver::Shot(Arguments arguments) {
    _session.Shoot(arguments[0]);
    return {};
}

Json Driver::State(Arguments /*arguments*/) {
    return ReportState();
}

Json Driver::Journal(Arguments /*arguments*/) {
    return ReportJournal();
}

Json Driver::Stats(Arguments /*arguments*/) {
    return ReportStats(_session.TakeMeasurements());
}

Json Driver::Finish(Arguments /*arguments*/) {
    return Autopilot(_session, _finger).Finish(Style::Careful);
}

Json Driver::Play(Arguments arguments) {
    return Autopilot(_session, _finger).Finish(Style::Careful, Number(arguments[0], 0.0f, LongestWait));
}

Json Driver::Rush(Arguments /*arguments*/) {
    return Autopilot(_session, _finger).Finish(Style::Blind);
}

Json Driver::Campaign(Arguments arguments) {
    const int lastLevel = Number(arguments[0], 1, HighestLevel);
    // Declared outside the try block, so that the attempts recorded before a failure are still at
    // hand in the handler.
    Json attempts = Json::array();
    try {
        Autopilot(_session, _finger).Campaign(lastLevel, attempts);
    } catch (const Failure& failure) {
        // Returned instead of rethrown, because Run would answer a Failure with its message alone
        // and drop the attempts.
        return {{"ok", false}, {"error", failure.what()}, {"attempts", attempts}};
    }
    return {{"attempts", attempts}};
}

Json Driver::Monkey(Arguments arguments) {
    PlayLikeAMonkey(_session, _finger, Number(arguments[0], 0.0f, LongestWait));
    return {};
}

Json Driver::Resume(Arguments /*arguments*/) {
    Autopilot(_session, _finger).GetIntoPlay();
    return {};
}

Json Driver::Check(Arguments /*arguments*/) {
    const std::vector<std::string> problems = CheckContent();
    if (problems.empty()) {
        // The list is given even when it is empty, so a caller finds "problems" in either case.
        return {{"problems", problems}};
    }
    return {{"ok", false}, {"error", "the content has problems"}, {"problems", problems}};
}

} // namespace Karvel::Playtest
