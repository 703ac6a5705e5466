/*
 * Runs a program as a child process that a test talks to line by line. The constructor joins two
 * pipes to the child's input and output and sends its errors to a file, which is read on request.
 * Once Wait has collected the exit status it is kept: from then on Signal does nothing and Wait
 * repeats the kept value.
 */
#include "support/Process.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

Process::Process(const std::vector<std::string>& arguments) {
    // Writing to a child that has ended is for the test to notice, not to die of.
    std::signal(SIGPIPE, SIG_IGN);

    int input[2];
    int output[2];
    // Close-on-exec keeps the child from inheriting the test's own pipe ends. The copies that dup2
    // makes for it lose that flag and stay open.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes");
    }
    const std::string errorFile = _folder.Path() / "errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const int error = posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copies of these ends. If the test kept output[1] open, ReadLine
    // would never meet the end of the output.
    close(input[0]);
    close(output[1]);
    if (error != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    _input = fdopen(input[1], "w");
    _output = fdopen(output[0], "r");
}

Process::~Process() {
    // Wait would block on a child that is still running, so the kill comes first. Wait also closes
    // the input, which leaves the output to close here.
    Signal(SIGKILL);
    Wait();
    std::fclose(_output);
}

std::vector<std::string> Process::Built(const std::string& program, const std::vector<std::string>& options) {
    // A build for another processor runs its programs under an emulator.
    const char* emulator = std::getenv("KARVEL_EMULATOR");
    std::istringstream words(emulator ? emulator : "");
    std::vector<std::string> arguments(std::istream_iterator<std::string>(words), {});
    arguments.push_back(BuildFolder() / program);
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

void Process::WriteLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), _input);
    std::fflush(_input);
}

// Blocks until a whole line has come. The text "ab" followed by the end of the output gives
// nothing, not "ab".
std::optional<std::string> Process::ReadLine() {
    std::string line;
    for (int c = std::fgetc(_output); c != '\n'; c = std::fgetc(_output)) {
        if (c == EOF) {
            return std::nullopt;
        }
        line += static_cast<char>(c);
    }
    return line;
}

std::string Process::Errors() const {
    std::ifstream file(_folder.Path() / "errors");
    return {std::istreambuf_iterator<char>(file), {}};
}

void Process::Signal(int signal) const {
    // A child that has been waited for is gone, and its number may by now belong to another
    // process.
    if (!_status) {
        kill(_pid, signal);
    }
}

int Process::Wait() {
    if (!_status) {
        std::fclose(std::exchange(_input, nullptr));
        int status = 0;
        waitpid(_pid, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

} // namespace Testing
