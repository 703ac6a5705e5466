#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "host/storage/Archive.h"

namespace Host {

/// One JSON file of keyed values, which is replaced whole or not at all.
class SaveFile {
public:
    /// Lists the file's keys as fields.
    using Contents = std::function<void(Archive&)>;

    /// save.json in the engine's save folder.
    SaveFile();

    /// False when there is no file, or when it cannot be read. Such a file is reported and renamed aside, and whatever
    /// was loaded from it before the mistake is to be discarded.
    bool Load(const Contents& contents);
    /// A failure is reported, and leaves the old file.
    bool Save(const Contents& contents) const;
    void Delete() const;

    /// A record as it would be saved.
    template <class Record>
    static std::string ToJson(Record& record) {
        return Format([&record](Archive& archive) { record.Serialize(archive); });
    }

private:
    static std::string Format(const Contents& contents);
    void SetAside(std::string_view reason);

    std::filesystem::path _path;
    /// An unreadable file that could not be renamed is still not overwritten.
    bool _isWriteProtected = false;
};

} // namespace Host
