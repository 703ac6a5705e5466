#pragma once

#include <algorithm>
#include <deque>

namespace Host {
class Archive;
}

// The saved state of the catalogues: one row per item, found by its id. Rows are only ever appended, and a deque keeps
// them in place, so an item may hold a pointer to its row for the whole run.
namespace Karvel::Scripts::Data {

/// The first row with the id of `fresh`; `fresh` itself is appended when there is none.
template <class Row>
Row& FindOrAdd(std::deque<Row>& rows, const Row& fresh) {
    const auto row = std::ranges::find(rows, fresh.Id, &Row::Id);
    return row != rows.end() ? *row : rows.emplace_back(fresh);
}

namespace UpgradingData {

struct UpgradeData {
    int Id = 0;
    int Level = 1;

    void Serialize(Host::Archive& archive);
};

struct UpgradesData {
    std::deque<UpgradeData> UpgradeDatas;

    void Serialize(Host::Archive& archive);
};

} // namespace UpgradingData

namespace AttackingData {

struct AttackData {
    int Id = 0;
    bool IsUnlocked = false;
    bool IsEquipped = false;
    /// How many times the attack was shown as a forced first use.
    int ForceShowedCount = 0;

    void Serialize(Host::Archive& archive);
};

struct AttacksData {
    std::deque<AttackData> AttackDatas;

    void Serialize(Host::Archive& archive);
};

} // namespace AttackingData

namespace CreatureSkinData {

struct SkinData {
    int Id = 0;
    bool IsUnlocked = false;
    int UpgradeLevel = 0;

    void Serialize(Host::Archive& archive);
};

struct SkinsData {
    std::deque<SkinData> SkinDatas;

    void Serialize(Host::Archive& archive);
};

} // namespace CreatureSkinData

namespace ArmoringData {

struct ArmoryItemData {
    int Id = 0;
    bool IsActivated = false;

    void Serialize(Host::Archive& archive);
};

struct ArmoryItemsData {
    std::deque<ArmoryItemData> ArmoryItemDatas;

    void Serialize(Host::Archive& archive);
};

} // namespace ArmoringData

namespace StoriesData {

struct StoryData {
    int Id = 0;
    bool WasShowed = false;

    void Serialize(Host::Archive& archive);
};

struct StoryProgressData {
    std::deque<StoryData> StoryDatas;

    void Serialize(Host::Archive& archive);
};

} // namespace StoriesData

using ArmoringData::ArmoryItemData;
using ArmoringData::ArmoryItemsData;
using AttackingData::AttackData;
using AttackingData::AttacksData;
using CreatureSkinData::SkinData;
using CreatureSkinData::SkinsData;
using StoriesData::StoryData;
using StoriesData::StoryProgressData;
using UpgradingData::UpgradeData;
using UpgradingData::UpgradesData;

} // namespace Karvel::Scripts::Data
