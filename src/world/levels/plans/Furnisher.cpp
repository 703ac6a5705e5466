/*
 * Turns the characters of a plan into objects. Furnish claims the keys of both tables, then finds
 * the plots of each entry and places an object on each; the key area follows. Plots joins cells
 * into runs, Yaw and Links settle the heading and the points an object refers to, and Place merges
 * it all into one node. Keys and letters gather in _known along the way, so the check for unknown
 * characters must come last. Random draws are taken in placing order, so reordering entries can
 * change the results.
 */
#include "world/levels/plans/Furnisher.h"

#include <fmt/format.h>

namespace Karvel::Scripts::Game::World {

namespace {

/// The keys of an entry that say how it is placed. All others belong to the object.
constexpr std::array<std::string_view, 8> PlacementKeys{"width", "stretch", "facing", "offset",
                                                        "oneOf", "path",    "curve",  "zone"};

constexpr float North = 0;
constexpr float East = 90;
constexpr float South = 180;
constexpr float West = 270;
constexpr std::array<std::pair<std::string_view, float>, 4> Compass{
    {{"north", North}, {"east", East}, {"south", South}, {"west", West}}};
constexpr float MaxAskew = 25;
constexpr float ZoneHeight = 8;

// With x as the first argument, +z gives 0, +x gives 90 and -x gives -90, in line with the compass
// values.
float YawTowards(const Host::Vec3& direction) {
    return std::atan2(direction.x, direction.z) * Host::RadToDeg;
}

float NumberOf(const Host::Node& node) {
    const std::optional<float> number = node.AsNumber();
    if (!number) {
        node.Fail("expected a number");
    }
    return *number;
}

Host::Vec3 OffsetOf(const Host::Node& entry) {
    const Host::Node* offset = entry.Find("offset");
    if (!offset) {
        return Host::Zero;
    }
    if (offset->Items().size() != 2) {
        offset->Fail("an offset is [x, z]");
    }
    return {NumberOf(offset->Items()[0]), 0, NumberOf(offset->Items()[1])};
}

} // namespace

// The drawing is held by reference and must outlive this object. Its size seeds the draws, so they
// repeat from one load to the next.
Furnisher::Furnisher(const Drawing& drawing, const Host::Node& legend, const Host::Node& things)
    : _drawing(drawing), _legend(legend), _things(things), _random(drawing.Seed()) {}

NodeEntries Furnisher::Furnish() {
    // All keys are claimed before anything is placed, since Points adds letters to _known too: a
    // thing that an earlier path points at would otherwise look like a duplicate. The set starts
    // with the plan's fixed characters, so a key cannot reuse those, nor can one key stand in both
    // tables.
    for (const Host::Node* table : {&_legend, &_things}) {
        for (const auto& [key, entry] : table->Entries()) {
            if (key.size() != 1 || !_known.insert(key.front()).second) {
                entry.Fail(fmt::format("'{}' must be one character that has no other meaning in the plan", key));
            }
        }
    }
    for (const Host::Node* table : {&_legend, &_things}) {
        for (const auto& [key, entry] : table->Entries()) {
            const std::vector<Plot> plots = Plots(key.front(), entry);
            // A legend may hold characters that this plan does not use, but a thing has to be
            // drawn.
            if (plots.empty() && table == &_things) {
                entry.Fail(fmt::format("'{}' is not drawn in the plan", key));
            }
            for (const Plot& plot : plots) {
                Place(entry, plot);
            }
        }
    }
    PlaceKeyArea();
    RejectUnknownCharacters();
    // The children are moved out and the keys stay claimed, so call Furnish once per object.
    return std::move(_children);
}

std::vector<Furnisher::Plot> Furnisher::Plots(char character, const Host::Node& entry) const {
    const Host::Node* stretch = entry.Find("stretch");
    if (stretch && stretch->Text() != "across" && stretch->Text() != "along") {
        stretch->Fail("a thing stretches `across` or `along` the level");
    }
    const Host::Int2 step = stretch && stretch->Text() == "along" ? Host::Int2(0, 1) : Host::Int2(1, 0);
    const Host::Node* widthNode = entry.Find("width");
    // At least 1, as it becomes a divisor below.
    const int width = widthNode ? std::max(Host::RoundToInt(NumberOf(*widthNode)), 1) : 1;

    std::vector<Plot> plots;
    for (const Host::Int2& start : _drawing.Find(character)) {
        // This cell belongs to a run that began earlier and was handled from its start.
        if (_drawing.At(start - step) == character) {
            continue;
        }
        int run = 1;
        while (_drawing.At(start + step * run) == character) {
            ++run;
        }
        // A stretched thing takes its whole run as one plot, whatever its width. Otherwise a run
        // of 6 with a width of 3 makes two plots, and a run of 5 fails.
        const int length = stretch ? run : width;
        if (run % length != 0) {
            _drawing.Writer(start.y).Fail(fmt::format("'{}' is {} wide: draw it as {}", character, width,
                                                      std::string(static_cast<std::size_t>(width), character)));
        }
        for (int i = 0; i < run; i += length) {
            plots.push_back({start + step * i, start + step * (i + length - 1)});
        }
    }
    return plots;
}

void Furnisher::Place(const Host::Node& entry, const Plot& plot) {
    const NodeWriter write(entry.Source());
    const Host::Vec3 position = Center(plot) + OffsetOf(entry);
    // Yaw may take a random draw, and it does so before the oneOf draw. Swapping the two would
    // change plans already drawn.
    const float yaw = Yaw(entry, plot);

    NodeEntries placed;
    if (const Host::Node* choices = entry.Find("oneOf"); choices && !choices->Items().empty()) {
        const int choice = _random.Range(0, static_cast<int>(choices->Items().size()));
        placed.push_back({"include", choices->Items()[static_cast<std::size_t>(choice)]});
    }
    if (const Host::Node* stretch = entry.Find("stretch")) {
        // Measured to the far corner of the last cell: 3 cells along are 6 units, with a half of
        // 3, while 3 cells across are 3 units.
        const Host::Vec3 size = _drawing.Corner(plot.last + 1) - _drawing.Corner(plot.first);
        const float length = stretch->Text() == "along" ? size.z : size.x;
        placed.push_back({"with", write.Map({{"length", write.Number(length)}, {"half", write.Number(length / 2)}})});
    }
    placed.push_back({"position", write.Vector(position)});
    placed.push_back({"rotation", write.Vector({0, yaw, 0})});

    NodeEntries own;
    std::ranges::copy_if(entry.Entries(), std::back_inserter(own), [](const Host::Node::Entry& field) {
        return std::ranges::find(PlacementKeys, field.key) == PlacementKeys.end();
    });
    // The computed placement comes first, then the links, then what the entry itself says, without
    // its placement keys.
    const Host::Node object =
        Host::Merge(Host::Merge(write.Map(std::move(placed)), Links(entry, position, yaw)), write.Map(std::move(own)));

    // Named after its template and its cell, as in Table_3_12.
    const Host::Node* include = object.Find("include");
    // A name without a slash is kept whole below, because rfind then gives npos and adding 1 wraps
    // to 0.
    const std::string path = include && include->IsScalar() ? include->Text() : "Thing";
    _children.push_back(
        {fmt::format("{}_{}_{}", path.substr(path.rfind('/') + 1), plot.first.x, plot.first.y), object});
}

// Without a facing, a thing looks at the first point of its path, or south if it has no path.
// Directions are taken from the plot's centre, before any offset.
float Furnisher::Yaw(const Host::Node& entry, const Plot& plot) {
    const Host::Node* facing = entry.Find("facing");
    if (!facing) {
        const Host::Node* path = entry.Find("path");
        return path ? YawTowards(Points(*path).front() - Center(plot)) : South;
    }
    const std::string& word = facing->Text();
    if (const auto point = std::ranges::find(Compass, word, [](const auto& p) { return p.first; });
        point != Compass.end()) {
        return point->second;
    }
    if (word == "any") {
        return _random.Range(0.0f, 360.0f);
    }
    if (word == "askew") {
        return South + _random.Range(-MaxAskew, MaxAskew);
    }
    if (word == "inward") {
        const auto isWall = [this](Host::Int2 cell) {
            return _drawing.At(cell) == Drawing::Outside || _drawing.At(cell) == Drawing::Wall;
        };
        const bool hasWallLeft = isWall(plot.first - Host::Int2(1, 0));
        const bool hasWallRight = isWall(plot.last + Host::Int2(1, 0));
        // A wall on just one side decides: the thing turns away from it. With walls on both sides
        // or neither, it faces the middle of the level, so a centre at x = -3 gives East.
        return (hasWallLeft != hasWallRight ? hasWallLeft : Center(plot).x < 0) ? East : West;
    }
    if (word.size() != 1) {
        facing->Fail("a thing faces north, east, south, west, inward, askew, any, or a letter of the plan");
    }
    return YawTowards(Points(*facing).front() - Center(plot));
}

Host::Node Furnisher::Links(const Host::Node& entry, const Host::Vec3& position, float yaw) {
    const NodeWriter write(entry.Source());
    // Undoes the object's own position and turn, so that its children end up where the plan draws
    // them. With a yaw of 90, a letter 3 units to the east becomes (0, 0, 3), straight ahead.
    const auto localPoints = [&](const Host::Node& letters) {
        std::vector<Host::Vec3> points = Points(letters);
        for (Host::Vec3& point : points) {
            point = Host::AngleAxis(-yaw, Host::Up) * (point - position);
        }
        return points;
    };

    NodeEntries children;
    if (const Host::Node* path = entry.Find("path")) {
        children.push_back({"Path", write.Entry("children", write.Points(localPoints(*path)))});
    }
    if (const Host::Node* curve = entry.Find("curve")) {
        std::vector<Host::Node> points;
        for (const Host::Vec3& point : localPoints(*curve)) {
            points.push_back(write.Vector(point));
        }
        children.push_back({"Curve", write.Entry("BezierPath", write.Entry("points", write.List(std::move(points))))});
    }
    if (const Host::Node* zone = entry.Find("zone")) {
        const std::vector<Host::Vec3> corners = Points(*zone);
        if (corners.size() != 2) {
            zone->Fail("a zone is two letters, at opposite corners");
        }
        const std::vector<Host::Vec3> local = localPoints(*zone);
        // The corners are cell centres, so one cell is added to reach the outer edges: letters 4
        // columns and 3 rows apart give 5 by 8 units. The size follows the plan's axes, which is
        // why the zone is turned back by -yaw.
        const Host::Vec3 size = glm::abs(corners[1] - corners[0]) + Host::WithY(Drawing::CellSize, ZoneHeight);
        children.push_back({"Zone", write.Map({
                                        {"position", write.Vector((local[0] + local[1]) / 2.0f)},
                                        {"rotation", write.Vector({0, -yaw, 0})},
                                        {"scale", write.Vector(size)},
                                    })});
    }
    return children.empty() ? Host::Node() : write.Entry("children", write.Map(std::move(children)));
}

void Furnisher::PlaceKeyArea() {
    const std::vector<Host::Int2> cells = _drawing.Find(Drawing::KeySpot);
    if (cells.empty()) {
        return;
    }
    std::vector<Host::Vec3> spots;
    std::ranges::transform(cells, std::back_inserter(spots), [this](Host::Int2 cell) { return _drawing.Center(cell); });
    // Errors in the key area point at the nearest row that shows a key spot.
    const NodeWriter write = _drawing.Writer(cells.front().y);
    _children.push_back({"KeyArea", write.Map({{"KeySpawnArea", write.Entry("spawnPoints", write.Text("./*"))},
                                               {"children", write.Points(spots)}})});
}

void Furnisher::RejectUnknownCharacters() const {
    for (int row = 0; row < _drawing.Rows(); ++row) {
        for (int column = 0; column < _drawing.Columns(); ++column) {
            // By now Points has added the letters that paths, curves, zones and facings use, so
            // those pass.
            if (const char character = _drawing.At({column, row}); !_known.contains(character)) {
                _drawing.Writer(row).Fail(fmt::format("'{}' is not in the legend, and no thing uses it", character));
            }
        }
    }
}

std::vector<Host::Vec3> Furnisher::Points(const Host::Node& letters) {
    std::vector<Host::Vec3> points;
    for (const char letter : letters.Text()) {
        if (letter == ' ') {
            continue;
        }
        const std::vector<Host::Int2> cells = _drawing.Find(letter);
        if (cells.size() != 1) {
            letters.Fail(fmt::format("the point '{}' must be drawn once, not {} times", letter, cells.size()));
        }
        _known.insert(letter);
        points.push_back(_drawing.Center(cells.front()));
    }
    // Yaw takes the first point unchecked and relies on this.
    if (points.empty()) {
        letters.Fail("expected letters of the plan, as in `a b c`");
    }
    return points;
}

} // namespace Karvel::Scripts::Game::World
