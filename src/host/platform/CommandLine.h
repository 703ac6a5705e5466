#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/math/Math.h"

namespace Host {

/// A program's options. Each keeps its variable's value as the default; `--help` and `--version` come by themselves.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void AddNumber(const std::string& name, std::uint64_t& value, const std::string& help);
    void AddChoice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                   const std::string& help);
    void AddPath(const std::string& name, std::filesystem::path& value, const std::string& help);
    /// Written WxH.
    void AddSize(const std::string& name, Int2& value, const std::string& help);

    /// Reads the arguments and runs the program's body. Gives the exit status: 2 for a wrong command line, 1 when the
    /// body gives false, fails or reports a fault, else 0. Each failure is one line on standard error.
    int Run(int argc, char** argv, const std::function<bool()>& body);

private:
    struct Parser;

    std::unique_ptr<Parser> _parser;
};

} // namespace Host
