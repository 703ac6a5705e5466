/*
 * Locates the source and build trees through paths fixed at compile time, and manages throwaway
 * folders.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Testing {

std::filesystem::path SourceFolder() {
    return KARVEL_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return KARVEL_BINARY_DIR;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "karvel-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the string holds the real name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code the removal does not throw, which a destructor must not do.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
}

} // namespace Testing
