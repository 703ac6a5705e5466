#pragma once

#include <filesystem>

namespace Testing {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file below the folder and gives its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
