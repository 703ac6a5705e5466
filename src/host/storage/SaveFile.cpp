/*
 * Keeps a save as one JSON file. Save writes a temporary file, flushes it and renames it over the
 * old one, so that an interruption leaves either the old save or the new one whole. Load moves a
 * file that it cannot read out of the way, and if that fails, Save refuses to write. Failed system
 * calls travel as std::system_error up to Save or Load, which turn them into a message and false.
 */
#include "host/storage/SaveFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "host/base/Fault.h"
#include "host/engine/Engine.h"
#include "host/storage/JsonArchive.h"

namespace Host {

namespace {

namespace fs = std::filesystem;

// Applies when open creates the file: the owner may write, others may read, less what the
// process's umask takes away.
constexpr mode_t FileMode = 0644;

// Call it straight after the failing call, before another one can change errno.
[[noreturn]] void FailWithErrno() {
    throw std::system_error(errno, std::generic_category());
}

/// An open file or folder whose every operation is checked.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs started with exec. When this constructor
    // throws, the destructor does not run, so an invalid descriptor is never closed.
    Descriptor(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, FileMode)) {
        if (_descriptor < 0) {
            FailWithErrno();
        }
    }
    ~Descriptor() { close(_descriptor); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Write(std::string_view bytes) const {
        // One write may take only part of the bytes: if 10 of 25 are written, the loop goes on
        // with the other 15. An interrupted call (EINTR) is repeated with the same bytes.
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (written >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
            } else if (errno != EINTR) {
                FailWithErrno();
            }
        }
    }

    void Sync() const {
        if (fsync(_descriptor) != 0) {
            FailWithErrno();
        }
    }

private:
    int _descriptor;
};

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        FailWithErrno();
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

// Appends to the whole name and does not replace the extension: save.json becomes save.json.tmp.
fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

} // namespace

// Made absolute so that a later change of the working folder does not move the save.
SaveFile::SaveFile() : _path(fs::absolute(App().Settings().saveFolder / "save.json")) {}

bool SaveFile::Load(const Contents& contents) {
    if (std::error_code error; !fs::exists(_path, error)) {
        return false;
    }
    try {
        ReadJson(ReadWhole(_path), contents);
        return true;
    } catch (const std::exception& error) {
        SetAside(error.what());
        return false;
    }
}

bool SaveFile::Save(const Contents& contents) const {
    if (_isWriteProtected) {
        ReportFault(fmt::format("cannot save to {}: an unreadable save is in the way", _path.string()));
        return false;
    }
    // In the same folder as the save, because a rename cannot replace a file across file systems.
    const fs::path temporary = WithSuffix(_path, ".tmp");
    try {
        fs::create_directories(_path.parent_path());
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(Format(contents) + "\n");
        // The bytes must reach the disk before the rename; otherwise a power cut could leave the
        // new name on an incomplete file.
        file.Sync();
        fs::rename(temporary, _path);
        // The rename is a change to the folder, which needs a flush of its own to survive a power
        // cut.
        Descriptor(_path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
        return true;
    } catch (const std::system_error& error) {
        // Failures of create_directories and rename arrive here too, as filesystem_error derives
        // from system_error. The caught error holds its own code, so this call cannot disturb the
        // report.
        unlink(temporary.c_str());
        ReportFault(fmt::format("cannot save to {}: {}", _path.string(), error.code().message()));
        return false;
    }
}

void SaveFile::Delete() const {
    std::error_code error;
    // A file that does not exist is no error here, so deleting twice reports nothing.
    fs::remove(_path, error);
    if (error) {
        ReportFault(fmt::format("cannot delete {}: {}", _path.string(), error.message()));
    }
}

std::string SaveFile::Format(const Contents& contents) {
    return WriteJson(contents);
}

void SaveFile::SetAside(std::string_view reason) {
    std::error_code error;
    fs::path aside = WithSuffix(_path, ".unreadable");
    // Finds a free name, because a rename would replace an earlier set-aside file: .unreadable,
    // then .unreadable-2, .unreadable-3 and so on.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = WithSuffix(_path, fmt::format(".unreadable-{}", number));
    }
    // Sets or clears the error by its own outcome, so the flag below depends on the rename and not
    // on the checks before it.
    fs::rename(_path, aside, error);
    _isWriteProtected = static_cast<bool>(error);

    // The game recovers from this, so it is no fault; but the player hears of it whether or not the console is on.
    fmt::print(stderr, "cannot read {} ({}): it is kept as {}, and the game starts afresh\n", _path.string(), reason,
               (error ? _path : aside).filename().string());
}

} // namespace Host
