/*
 * Collects calls with their arguments in a per-run list that stays empty until SwitchOn, and hands
 * the list over on Take.
 */
#include "host/platform/Journal.h"

#include "host/engine/PerRun.h"

namespace Host::Journal {
namespace {

struct Book {
    bool isOn = false;
    std::vector<Entry> entries;
};

struct ToArgument {
    // The text is copied, because an entry outlives the view that the caller passed in.
    Entry::Argument operator()(std::string_view text) const { return std::string(text); }
    Entry::Argument operator()(auto number) const { return number; }
};

} // namespace

void SwitchOn() {
    PerRun<Book>().isOn = true;
}

void Record(std::string_view call, std::initializer_list<std::variant<std::string_view, int, float>> args,
            const Attributes& attributes) {
    Book& book = PerRun<Book>();
    if (!book.isOn) {
        return;
    }
    Entry& entry = book.entries.emplace_back(Entry{std::string(call), {}, attributes});
    for (const auto& argument : args) {
        entry.args.push_back(std::visit(ToArgument(), argument));
    }
}

std::vector<Entry> Take() {
    // Only the entries are moved out; isOn stays as it was, so recording goes on.
    return std::exchange(PerRun<Book>().entries, {});
}

} // namespace Host::Journal
