#pragma once

#include "host/storage/SaveFile.h"
#include "services/saving/IOfflineService.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Services::SaveLoad {

/// Loads the record when it is created, and writes it whole when asked.
class SaveLoadService : public ISaveLoadService {
public:
    SaveLoadService();

    Data::PersistentData& PersistentData() final { return _persistentData; }
    bool ExistsSavedData() const final { return _existsSavedData; }
    void Save() final;
    void Delete() final { _file.Delete(); }

private:
    /// Answers whether the file holds a record.
    bool Serialize(Host::Archive& archive);

    Host::SaveFile _file;
    Data::PersistentData _persistentData;
    std::string _saveVersion;
    bool _existsSavedData = false;
};

/// Also saves whenever the application goes to the background.
class AutoSaveLoadService final : public SaveLoadService, public Host::Owner {
public:
    explicit AutoSaveLoadService(IOfflineService& offlineService) {
        offlineService.GoOffline.Add(this, &AutoSaveLoadService::Save);
    }
};

} // namespace Karvel::Scripts::Services::SaveLoad
