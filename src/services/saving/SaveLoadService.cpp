/*
 * Reads the record once, on construction, and writes it on each Save. Both directions share
 * Serialize, so the keys that are read and written cannot drift apart.
 */
#include "services/saving/SaveLoadService.h"

namespace Karvel::Scripts::Services::SaveLoad {

namespace {

constexpr std::string_view SaveKeyPersistentData = "SKPD";
constexpr std::string_view SaveKeyVersion = "SKV";
constexpr std::string_view CurrentVersion = "1.0.0";

} // namespace

SaveLoadService::SaveLoadService() {
    if (!_file.Load([this](Host::Archive& archive) { _existsSavedData = Serialize(archive); })) {
        // Drops whatever a failed load left in the record and starts from the defaults.
        _persistentData = {};
    }
    _persistentData.BringIntoRange();
    // Adaptive difficulty begins every run afresh.
    _persistentData.ProgressData.DamageMultiplier = 1;
}

void SaveLoadService::Save() {
    // Set on each save, because loading reads the file's version into this same field.
    _saveVersion = CurrentVersion;
    _file.Save([this](Host::Archive& archive) { Serialize(archive); });
}

bool SaveLoadService::Serialize(Host::Archive& archive) {
    const bool holdsRecord = archive.Field(SaveKeyPersistentData, _persistentData);
    archive.Field(SaveKeyVersion, _saveVersion);
    return holdsRecord;
}

} // namespace Karvel::Scripts::Services::SaveLoad
