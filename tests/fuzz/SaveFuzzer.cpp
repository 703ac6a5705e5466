// Loads any bytes as the save file. Whatever it is given, the loader must neither crash, hang nor leak, and a record
// that it accepts must come back unchanged from being saved and loaded again.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "host/Host.h"
#include "services/saving/SaveLoadService.h"

namespace {

namespace fs = std::filesystem;
using Karvel::Scripts::Services::SaveLoad::SaveLoadService;

/// Every input is written out, so TMPDIR had best be in memory.
fs::path MakeFolder() {
    std::string pattern = fs::temp_directory_path() / "karvel-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::abort();
    }
    return pattern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = MakeFolder();
    static Host::Engine engine({.saveFolder = folder});
    const fs::path file = folder / "save.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    SaveLoadService loaded;
    const bool isAccepted = fs::exists(file);
    if (isAccepted) {
        loaded.Save();
        SaveLoadService reloaded;
        if (!fs::exists(file) || !reloaded.ExistsSavedData() ||
            Host::SaveFile::ToJson(reloaded.PersistentData()) != Host::SaveFile::ToJson(loaded.PersistentData())) {
            std::abort();
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        fs::remove(entry.path());
    }
    return isAccepted ? 0 : -1;
}
