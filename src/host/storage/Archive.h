#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace Host {

/// Carries saved fields to or from the save file. A record lists its fields once, for both directions, in a method
/// `void Serialize(Archive&)`. Loading leaves a field that the file lacks as it is.
class Archive {
public:
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;

    /// Answers false when the file lacks the record.
    template <class Record>
    bool Field(std::string_view name, Record& record) {
        if (!EnterRecord(name)) {
            return false;
        }
        record.Serialize(*this);
        Leave();
        return true;
    }

    template <class Record>
    void Field(std::string_view name, std::deque<Record>& records) {
        std::size_t count = records.size();
        if (!EnterList(name, count)) {
            return;
        }
        records.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            EnterItem(i);
            records[i].Serialize(*this);
            Leave();
        }
        Leave();
    }

protected:
    ~Archive() = default;

private:
    /// Both answer false when there is nothing to load.
    virtual bool EnterRecord(std::string_view name) = 0;
    virtual bool EnterList(std::string_view name, std::size_t& count) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;
};

} // namespace Host
