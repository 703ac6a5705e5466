/*
 * Binds named options to the caller's variables and runs the program's body under one exit status.
 * The Add methods register callbacks that hold references to those variables, so the variables
 * must live until Run, which fills them before it calls the body. A parse function gives nullopt
 * for a text that it refuses, and Parser::Add makes that an error which Run prints.
 */
#include "host/platform/CommandLine.h"

#include <charconv>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host {
namespace {

constexpr int SmallestSide = 120;
constexpr int LargestSide = 4096;

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" passes, while "12a" stops at the letter and is refused.
    // Empty text, numbers too large for T and a minus sign before an unsigned number fail as well.
    return error == std::errc() && rest == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Int2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    // A side that cannot be read counts as 0, which the range check below refuses: "640x" becomes
    // 640 by 0, clamping makes that 640 by 120, and the difference gives nullopt.
    const Int2 size{ParseWhole<int>(text.substr(0, cross)).value_or(0),
                    ParseWhole<int>(text.substr(cross + 1)).value_or(0)};
    return glm::clamp(size, SmallestSide, LargestSide) == size ? std::optional(size) : std::nullopt;
}

} // namespace

struct CommandLine::Parser {
    template <class T, class Parse>
    void Add(const std::string& name, T& value, Parse parse, const std::string& form, const std::string& allowed,
             const std::string& help) {
        // Everything but value is copied, because the callback runs during parsing, long after Add
        // has returned.
        const auto read = [=, &value](const std::string& text) {
            const std::optional<T> parsed = parse(text);
            if (!parsed) {
                // A ValidationError is a ParseError, so it ends up in the second handler of Run
                // and gives status 2.
                throw CLI::ValidationError(name, fmt::format("expected {}, not '{}'", allowed, text));
            }
            value = *parsed;
        };
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the option's std::function owns the copy of read
        app.add_option_function<std::string>(name, read, help)->type_name(form);
    }

    CLI::App app;
};

CommandLine::CommandLine(const std::string& program, const std::string& description) : _parser(new Parser) {
    // KARVEL_VERSION must be a string literal, since it is joined to the one before it at compile
    // time.
    _parser->app.name(program)->description(description)->set_version_flag("--version", program + " " KARVEL_VERSION);
}

// Defined here because unique_ptr can delete a Parser only where the type is complete.
CommandLine::~CommandLine() = default;

// The flag can only switch its variable on; if it is not given, the caller's value stays.
void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->app.add_flag_callback(
        name, [&value] { value = true; }, help);
}

void CommandLine::AddNumber(const std::string& name, std::uint64_t& value, const std::string& help) {
    _parser->Add(name, value, ParseWhole<std::uint64_t>, "N", "a whole number of 0 or more", help);
}

void CommandLine::AddChoice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                            const std::string& help) {
    // The choices are copied into the function, which outlives this call. A text must match one
    // exactly, including case.
    const auto parse = [choices](const std::string& text) {
        return std::ranges::find(choices, text) != choices.end() ? std::optional(text) : std::nullopt;
    };
    _parser->Add(name, value, parse, fmt::format("{}", fmt::join(choices, "|")),
                 fmt::format("{}", fmt::join(choices, " or ")), help);
}

void CommandLine::AddPath(const std::string& name, std::filesystem::path& value, const std::string& help) {
    const auto parse = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional<std::filesystem::path>(text);
    };
    _parser->Add(name, value, parse, "PATH", "a path", help);
}

void CommandLine::AddSize(const std::string& name, Int2& value, const std::string& help) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): as in Parser::Add
    _parser->Add(name, value, ParseSize, "WxH", fmt::format("WxH, each from {} to {}", SmallestSide, LargestSide),
                 help);
}

int CommandLine::Run(int argc, char** argv, const std::function<bool()>& body) {
    CLI::App& app = _parser->app;
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Requests for help or the version arrive as exceptions too. Success derives from
        // ParseError, so it must be caught first, or they would be treated as wrong command lines.
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        std::vector<std::string> names;
        for (const CLI::Option* option : std::as_const(app).get_options()) {
            names.push_back(option->get_name());
        }
        fmt::print(stderr, "{}: {} (the options are {})\n", app.get_name(), error.what(), fmt::join(names, ", "));
        return 2;
    }

    try {
        // The faults are counted after the body has run, so a body that gives true still ends in
        // status 1 if it reported one.
        return body() && FaultCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        ReportFault(error.what());
        return 1;
    }
}

} // namespace Host
