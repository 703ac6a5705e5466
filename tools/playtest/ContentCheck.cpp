/*
 * Gathers the problems of the game's content into one list of lines without repeats. It starts
 * with what the resource loader finds, then asks the level factories for their blocks and enemies,
 * measures the texts in the loaded scenes, and goes through the content files for missing glyphs
 * and unreachable goals. Checks that build or load much run inside Attempt, which turns a thrown
 * fault into a line so that the remaining checks still run. What they build hangs under a Bench,
 * which is destroyed when the check ends.
 */
#include "playtest/ContentCheck.h"

#include <fstream>
#include <set>

#include <fmt/format.h>

#include "host/engine/PerRun.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "host/widgets/paint/Font.h"
#include "playtest/GameView.h"
#include "playtest/autopilot/FloorMap.h"
#include "world/bosses/BossEnemy.h"
#include "world/bosses/BossPosition.h"
#include "world/finish/LevelEndTrigger.h"
#include "world/levels/BuildingBlock.h"
#include "world/levels/ILevelBlocksFactory.h"
#include "world/levels/LocationSettings.h"
#include "world/ninjas/Ninja.h"
#include "world/pickups/KeySpawnArea.h"

namespace Karvel::Playtest {
namespace {

namespace World = Scripts::Game::World;

constexpr std::string_view Factories[]{"Locations/LiveFactory", "Locations/Alternative/Factory"};

/// Three times through all locations, so that reshuffles are met.
constexpr int LevelsToResolve = 135;

/// How far a letter may reach out of its box, as a share of its size: its outline reaches that far beyond it anyway,
/// so a comma or the tail of a Q that does so does not show as spilling.
constexpr float TextSpill = 0.06f;

/// Blocks are built far from the level that is loaded, and are gone before the next frame.
constexpr Host::Vec3 Workshop{1000, 0, 0};

/// An object under which things are built and looked at.
class Bench {
public:
    // Inactive for the factories, whose products are only created, and active for the level
    // blocks, whose floor is walked.
    explicit Bench(bool isActive) { object.SetActive(isActive); }
    // A copy would share the object and destroy it a second time.
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;
    // Also runs when a check throws, because the bench lives inside the check and Attempt catches
    // outside it. Nothing built for one subject is left standing for the next.
    ~Bench() {
        object.SetActive(false);
        object.Destroy();
    }

    Host::Object& object = Host::Object::Create("Bench");
};

class ContentCheck {
public:
    std::vector<std::string> Run() {
        // The loader's own findings start the list; later reports are compared with them too, so a
        // repeated line is not added.
        _problems = Host::Resources::CheckAll();
        // CheckFactory overwrites the saved level, so it is kept here and put back after the loop.
        // Since Attempt catches the faults of a factory, the restoring line is reached after such
        // a failure as well.
        const int savedLevel = Record().ProgressData.Level;
        for (const std::string_view factory : Factories) {
            Attempt(factory, [&] { CheckFactory(factory); });
        }
        Record().ProgressData.Level = savedLevel;
        CheckTexts();

        const std::filesystem::path resources = Host::App().Settings().contentFolder / "resources";
        // The set sorts the paths, which makes the order of the reports independent of the order
        // in which the file system lists them.
        const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(resources), {});
        for (const std::filesystem::path& file : files) {
            const std::string path = file.lexically_relative(resources).replace_extension();
            if (file.extension() == ".yaml") {
                CheckGlyphs(file, path);
            }
            if (file.extension() == ".yaml" && path.starts_with("Levels/") &&
                path.find("_Level_") != std::string::npos) {
                Attempt(path, [&] { CheckWays(path); });
            }
        }
        return _problems;
    }

private:
    // A throw ends the rest of that one check, such as the levels that a factory has yet to
    // resolve. A Fault is reported under the subject. A FatalError is added as it stands, without
    // the subject, so the same one met from several subjects appears once.
    template <class Check>
    void Attempt(std::string_view subject, const Check& check) {
        try {
            check();
        } catch (const Host::Fault& fault) {
            Report(subject, fault.what());
        } catch (const Host::FatalError& error) {
            if (std::ranges::find(_problems, error.what()) == _problems.end()) {
                _problems.emplace_back(error.what());
            }
        }
    }

    // Repeats are dropped because the same subject comes up many times: a template that is missing
    // for level 3 may be asked for again many levels later.
    void Report(std::string_view subject, std::string_view problem) {
        const std::string line = fmt::format("{}: {}", subject, problem);
        if (std::ranges::find(_problems, line) == _problems.end()) {
            _problems.push_back(line);
        }
    }

    void RequireTemplate(const std::string& path) {
        if (!Host::Resources::LoadTemplate(path)) {
            Report(path, "there is no such template");
        }
    }

    // Plays through the level numbers in rising order on a single factory instance and requires a
    // template for each path that it answers with.
    void CheckFactory(std::string_view path) {
        const Bench bench(false);
        auto& factory = Host::Instantiate(Host::Resources::LoadTemplate<World::ILevelBlocksFactory>(path),
                                          {.parent = &bench.object});
        Host::Transform& parent = bench.object.GetTransform();
        // Start and finish blocks are built once for each pair of location and bonus flag, not for
        // all 135 levels. The insertion tells whether the pair is new.
        std::set<std::pair<int, bool>> ends;
        for (int level = 1; level <= LevelsToResolve; ++level) {
            // The factories go by the saved level as well as by the one that they are given.
            Record().ProgressData.Level = level;
            const World::LocationInfo info = factory.GetLocationInfo(level);
            RequireTemplate(factory.LevelBlockPath(level));
            CheckEnemies(factory.IsBonusLevel() ? factory.PushBonusLocationSettings()
                                                : factory.GetLocationSettings(info));
            if (ends.emplace(info.LocationIndex(), factory.IsBonusLevel()).second) {
                factory.CreateStartBlock(Workshop, Host::Identity, parent, level);
                factory.CreateFinishBlock(Workshop, Host::Identity, parent, level);
            }
        }
    }

    void CheckEnemies(const World::LocationSettings& location) {
        for (const auto& [type, names] : location.EnemyPrefabNames()) {
            for (const std::string& name : names) {
                // The type gives the front of the path and the name its end. Nothing is put
                // between them, so the front has to bring its own separator.
                RequireTemplate(location.EnemyPaths()[type] + name);
            }
        }
    }

    // Reads the file as plain lines, not as parsed YAML, so keys and comments are held to the font
    // as well as the values. Lines that lack the same glyphs give one report per file.
    void CheckGlyphs(const std::filesystem::path& file, const std::string& path) {
        std::ifstream text(file);
        for (std::string line; std::getline(text, line);) {
            if (const std::string missing = Host::Text::MissingGlyphs(line); !missing.empty()) {
                Report(path, "the font lacks " + missing);
            }
        }
    }

    /// Every text that the loaded scenes hold, shown or not, with what it says now, laid out in its box. A text that
    /// a template repeats is reported once.
    void CheckTexts() {
        Host::Font& font = Host::PerRun<Host::Font>();
        std::set<std::string> reported;
        for (Host::Scene* scene : Host::Scenes::All()) {
            for (Host::Text* text : scene->Root().FindAllInChildren<Host::Text>()) {
                const Host::Rect box = text->GetRectTransform().LocalRect();
                // A text that says nothing or a box without area has nothing to measure.
                if (text->GetText().empty() || box.IsEmpty()) {
                    continue;
                }
                // Stays 0 unless a letter goes beyond its tolerance, so a value above 0 is what
                // marks the text as spilling.
                float farthest = 0;
                for (const auto& letter : text->Layout().Letters()) {
                    const Host::Rect shape = font.Ink(letter.character);
                    // Scales the letter's ink to its size, places it at its origin and takes, for
                    // each axis, the larger overhang of the two sides; a negative value means that
                    // it lies within the box. At size 50 the tolerance is 0.06 * 50 = 3, so an
                    // overhang of 2 is ignored and one of 4 is kept.
                    const Host::Vec2 spill = glm::max(box.min - (letter.origin + shape.min * letter.size),
                                                      letter.origin + shape.max * letter.size - box.max);
                    if (std::max(spill.x, spill.y) > TextSpill * letter.size) {
                        farthest = std::max({farthest, spill.x, spill.y});
                    }
                }
                const std::string problem = fmt::format("\"{}\" reaches {:.1f} out of its box of {:.0f} x {:.0f}",
                                                        Escaped(text->GetText()), farthest, box.Size().x, box.Size().y);
                // The set compares the problem without the object's path. Report would not merge
                // these, because its line includes the path and differs for each copy of a
                // template.
                if (farthest > 0 && reported.insert(problem).second) {
                    Report(text->GetObject().Path(), problem);
                }
            }
        }
    }

    // Writes a line break as a backslash and an n, so that a problem remains a single line.
    static std::string Escaped(std::string_view text) {
        std::string escaped;
        for (const char character : text) {
            escaped += character == '\n' ? std::string_view("\\n") : std::string_view(&character, 1);
        }
        return escaped;
    }

    // Joins the block with a start and an end, collects the places that must be reachable, and
    // floods the floor from the creature's start and from each ninja.
    void CheckWays(const std::string& path) {
        const Bench bench(true);
        // The ends are those of the first location for whichever block is checked, not those of
        // the block's own location.
        const auto& ends = Service<World::ILevelBlocksFactory>().GetFirstLocationSettings();
        Host::Vec3 joint = Workshop;
        for (const std::string& block : {ends.StartEndBlocksPath() + ends.StartBlockName(), path,
                                         ends.StartEndBlocksPath() + ends.EndBlockName()}) {
            const auto original = Host::Resources::LoadTemplate<World::BuildingBlock>(block);
            // The end point of one part is the position of the next, so the order start, level,
            // end matters.
            joint = Host::Instantiate(original, {.position = joint, .parent = &bench.object}).EndPointPosition();
        }

        const Host::Vec3 door =
            Host::Ref(bench.object.FindInChildren<World::LevelEndTrigger>())->GetTransform().Position();
        std::vector<std::pair<std::string_view, Host::Vec3>> goals{{"the door", door}};
        for (const auto* area : bench.object.FindAllInChildren<World::KeySpawnArea>()) {
            for (const auto& point : area->SpawnPoints()) {
                goals.emplace_back("the key", point->Position());
            }
        }
        for (const auto* position : bench.object.FindAllInChildren<World::BossPosition>()) {
            goals.emplace_back("the boss", position->PositionPoint().Position());
        }
        // The door is always the first goal; if it is the only one, the block offers nothing to
        // fetch or fight.
        if (goals.size() == 1) {
            Report(path, "there is neither a key nor a boss");
        }

        FloorMap map(Workshop, door);
        // All walkers share one map, so each walk floods from its own start before it asks for
        // costs. A goal without a cost is out of reach. The Workshop lies at z = 0, so the
        // reported z is also the distance from the beginning of the start block.
        const auto walk = [&](std::string_view walker, const Host::Vec3& from, FloorMap::Gait gait) {
            map.Flood(from, gait);
            for (const auto& [name, goal] : goals) {
                if (!map.CostTo(goal)) {
                    Report(path, fmt::format("{} cannot reach {} at z = {}", walker, name, goal.z));
                }
            }
        };
        // The creature may climb on its way, while the ninjas below must manage by walking alone.
        // They are held to the same goals, the door included. Several ninjas that miss the same
        // goal give one line.
        walk("the creature", Workshop, FloorMap::Gait::Climbing);
        for (const auto* ninja : bench.object.FindAllInChildren<World::Ninja>()) {
            walk("a ninja", ninja->GetTransform().Position(), FloorMap::Gait::Walking);
        }
    }

    std::vector<std::string> _problems;
};

} // namespace

std::vector<std::string> CheckContent() {
    return ContentCheck().Run();
}

} // namespace Karvel::Playtest
