#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/Folders.h"

namespace Testing {

/// A child process with pipes to its standard input and output. One that still runs is killed with this object.
class Process {
public:
    /// The first argument is the program, which is looked for on the PATH.
    explicit Process(const std::vector<std::string>& arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The arguments that start one of the programs of this build.
    static std::vector<std::string> Built(const std::string& program, const std::vector<std::string>& options = {});

    void WriteLine(const std::string& line);
    /// Nothing at the end of the output.
    std::optional<std::string> ReadLine();
    /// Its standard error so far.
    std::string Errors() const;

    void Signal(int signal) const;
    /// Ends its input and waits. Gives the exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    TemporaryFolder _folder;
    pid_t _pid = 0;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
    std::optional<int> _status;
};

} // namespace Testing
