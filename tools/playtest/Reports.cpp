/*
 * Turns the game's present state, its journal and a session's measurements into JSON. The
 * statistics describe the frames that are handed in, apart from the live objects and the resident
 * memory, which are read at the moment of the call. No report runs a frame, so the session's time
 * stands still meanwhile. Keys come out in the order they are written here, since Json is an
 * ordered type.
 */
#include "playtest/Reports.h"

#include <fstream>

#include <unistd.h>

#include "app/Game.h"
#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "creature/legs/Leg.h"
#include "host/platform/Journal.h"
#include "host/storage/SaveFile.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "host/widgets/WidgetQueries.h"
#include "playtest/GameView.h"
#include "world/enemies/Attackable.h"
#include "world/enemies/guards/Enemy.h"
#include "world/levels/LevelBuilder.h"

namespace Karvel::Playtest {
namespace {

// Keeps float arguments short through Rounded. Any other type matches the template better than a
// conversion to float, and passes unchanged.
struct ArgumentToJson {
    Json operator()(float number) const { return Rounded(number); }
    Json operator()(const auto& other) const { return other; }
};

// Puts the wanted frame in its place without a full sort, and so reorders the list. The rank
// rounds down: with 200 frames, 50 gives index 99, 99 gives 197 and 100 gives 199, the largest. No
// frames give zero.
template <class T>
T Percentile(std::vector<FrameCost>& frames, T FrameCost::*figure, std::size_t percent) {
    if (frames.empty()) {
        return {};
    }
    const auto nth = frames.begin() + static_cast<std::ptrdiff_t>((frames.size() - 1) * percent / 100);
    std::ranges::nth_element(frames, nth, {}, figure);
    return (*nth).*figure;
}

float ResidentMegabytes() {
    float totalPages = 0;
    float residentPages = 0;
    // The first two fields count pages: 25600 resident pages of 4096 bytes make 100 MB. If the
    // file cannot be opened, both stay 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<float>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace

double Rounded(float value) {
    // Works in double, because 0.1f widened is about 0.10000000149 and would be written with those
    // digits; rounding gives the double nearest to 0.1.
    return std::round(double{value} * 1000) / 1000;
}

Json ReportState() {
    // Made an array from the start, since a plain Json is null and an empty list would be written
    // as that.
    Json buttons = Json::array();
    for (const Host::Button* button : Host::Widgets::ReachableButtons()) {
        buttons.push_back(button->GetObject().Path());
    }
    Json texts = Json::array();
    for (const Host::Text* text : Host::Widgets::TextsOnShow()) {
        texts.push_back(text->GetText());
    }
    const auto& creature = Service<Player::Creature>();
    Json feet = Json::array();
    for (const auto& leg : creature.Legs()) {
        if (leg->GetObject().ActiveInHierarchy()) {
            const Host::Vec3 foot = leg->EndPoint().Position();
            feet.push_back({Rounded(foot.x), Rounded(foot.y), Rounded(foot.z)});
        }
    }
    Json enemies = Json::array();
    for (const auto* enemy : Scripts::Game::World::Enemy::GetAll()) {
        const auto* attackable = enemy->GetObject().Find<Scripts::Game::World::Attackable>();
        // An enemy without an Attackable cannot be asked whether it is alive, and is listed.
        if (!attackable || attackable->IsAlive()) {
            const Host::Vec3 at = enemy->GetTransform().Position();
            enemies.push_back({{"position", {Rounded(at.x), Rounded(at.y), Rounded(at.z)}},
                               {"state", Host::EnumName(enemy->GetState())}});
        }
    }
    const Host::Vec3 position = PlayerPosition();
    return {
        {"scene", Host::Scenes::Active().Name()},
        {"flowState", Host::EnumName(CurrentFlowState())},
        {"screen", CurrentScreen()},
        {"block", Service<Scripts::Game::World::LevelBuilder>().LevelBlockPath()},
        {"timeScale", Rounded(Host::Time::Scale())},
        {"position", {Rounded(position.x), Rounded(position.y), Rounded(position.z)}},
        {"feet", feet},
        {"attacking", creature.GetCreatureAttackBehaviour().IsInAttack()},
        {"enemies", enemies},
        {"health", Rounded(creature.GetHealth().CurrentHealth())},
        {"paused", Host::App().IsPaused()},
        {"quit", Host::App().WantsToQuit()},
        {"record", Json::parse(Host::SaveFile::ToJson(Record()))},
        {"buttons", buttons},
        {"texts", texts},
    };
}

Json ReportJournal() {
    Json calls = Json::array();
    for (const Host::Journal::Entry& entry : Host::Journal::Take()) {
        Json call = {{"call", entry.call}, {"args", Json::array()}, {"attributes", Json::object()}};
        for (const auto& argument : entry.args) {
            call["args"].push_back(std::visit(ArgumentToJson(), argument));
        }
        for (const auto& [key, value] : entry.attributes) {
            // A key that comes twice keeps its last value.
            call["attributes"][key] = value;
        }
        calls.push_back(std::move(call));
    }
    return {{"calls", calls}};
}

// Takes the measurements by value, since Percentile reorders the frames. Each figure is ranked by
// itself, so the median draw calls and the median triangles may come from different frames.
Json ReportStats(Measurements measurements) {
    std::vector<FrameCost>& frames = measurements.frames;
    const auto milliseconds = [&frames](std::size_t percent) {
        return Rounded(Percentile(frames, &FrameCost::milliseconds, percent));
    };
    return {
        {"frames", frames.size()},
        {"frameMs", {{"median", milliseconds(50)}, {"p99", milliseconds(99)}, {"max", milliseconds(100)}}},
        {"loadMs", Rounded(measurements.slowestLoadMilliseconds)},
        {"menuUpAt", measurements.menuUpAt},
        {"drawCalls", Percentile(frames, &FrameCost::drawCalls, 50)},
        {"triangles", Percentile(frames, &FrameCost::triangles, 50)},
        {"allocations", Percentile(frames, &FrameCost::allocations, 50)},
        {"liveObjects", Host::Object::LiveCount()},
        {"rssMb", Rounded(ResidentMegabytes())},
    };
}

} // namespace Karvel::Playtest
