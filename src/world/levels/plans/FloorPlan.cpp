/*
 * Expands a floorPlan value into the content of a building block. The value is read into a
 * FloorPlan and its text becomes a Drawing, which feeds both the shell and the furnishing. Their
 * nodes are joined as children of one root, and an end point is added last.
 */
#include "world/levels/plans/FloorPlan.h"

#include "world/levels/plans/Furnisher.h"
#include "world/levels/plans/Shell.h"

namespace Karvel::Scripts::Game::World {

namespace {

struct FloorPlan {
    void Describe(Host::Fields& fields) {
        fields.Required("kit", kit);
        fields.Required("plan", plan);
        fields.Optional("legend", legend);
        fields.Optional("things", things);
        fields.Optional("nearEdge", nearEdge);
    }

    const FloorPlanKit* kit = nullptr;
    Host::Node plan;
    Host::Node legend;
    Host::Node things;
    // Where row 0 begins along z; the whole drawing shifts with it.
    float nearEdge = 0;
};

} // namespace

void FloorPlanKit::Describe(Host::Fields& fields) {
    fields.Required("legend", legend);
    fields.Optional("shell", shell);
    fields.Optional("floorTile", floorTile);
    fields.Optional("trim", trim);
    fields.Optional("skyline", skyline);
}

Host::Node ExpandFloorPlan(const Host::Node& value) {
    const Host::ReadContext context{.typeName = "floorPlan"};
    FloorPlan floorPlan;
    Read(Host::Value(value, context, "floorPlan"), floorPlan);

    const Drawing drawing(floorPlan.plan, floorPlan.nearEdge);
    const NodeWriter write(value.Source());
    NodeEntries children = Shell(drawing, *floorPlan.kit, write).Build();
    // The plan's own legend is merged with the kit's, so a plan can add characters.
    std::ranges::move(
        Furnisher(drawing, Host::Merge(floorPlan.kit->legend, floorPlan.legend), floorPlan.things).Furnish(),
        std::back_inserter(children));
    // The root refers to this child by name, so the two texts must match. With 20 rows and a
    // nearEdge of 0 it lies at z = 40.
    children.push_back({"EndPoint", write.Entry("position", write.Vector(Host::Forward * drawing.FarEdge()))});

    return write.Map({
        {"BuildingBlock", write.Entry("endPointTransform", write.Text("EndPoint"))},
        {"children", write.Map(std::move(children))},
    });
}

} // namespace Karvel::Scripts::Game::World
