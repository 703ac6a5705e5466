#pragma once

#include "data/PersistentData.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::SaveLoad {

/// Owns the persistent record.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    /// The same object for the whole run.
    virtual Data::PersistentData& PersistentData() = 0;
    /// Whether the run began with a saved record.
    virtual bool ExistsSavedData() const = 0;
    virtual void Save() = 0;
    virtual void Delete() = 0;
};

} // namespace Karvel::Scripts::Services::SaveLoad
