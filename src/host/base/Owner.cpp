#include "host/base/Owner.h"

#include <vector>

namespace Host {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never destroyed, so that a static Ref can be tested to the very end of the program.
SlotTable& Slots() {
    static auto* const table = new SlotTable;
    return *table;
}

} // namespace

Owner::Owner() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        _lifetime._slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        Lifetime::s_generations = slots.generations.data();
    } else {
        _lifetime._slot = slots.free.back();
        slots.free.pop_back();
    }
    _lifetime._generation = slots.generations[_lifetime._slot];
}

Owner::~Owner() {
    // A slot that has run through all its generations is retired rather than let an old Ref come back to life.
    SlotTable& slots = Slots();
    if (++slots.generations[_lifetime._slot] != 0) {
        slots.free.push_back(_lifetime._slot);
    }
}

} // namespace Host
