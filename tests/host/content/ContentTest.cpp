/*
 * Loads objects and assets from YAML written by each test and checks includes, overrides,
 * references, error messages and the check over all files. Two small types stand for real content:
 * a component with many kinds of field and an asset that can refer to others of its type. The
 * fixture registers both and writes a Robot resource that the tests include. Errors are caught as
 * text, so the tests also hold the wording that an author of content sees.
 */
#include "support/ContentTest.h"

namespace {

using namespace Host;
using testing::ElementsAre;
using Testing::FatalErrorOf;
using testing::HasSubstr;

// The gap before 5 shows that values are found by their names and not by counting.
enum class Mood { Calm, Angry = 5 };

// The pointer to another asset of the same type is what allows two files to refer to each other in
// a ring.
struct Tuning final : Asset {
    void Describe(Fields& fields) override {
        fields.Optional("speed", speed);
        fields.Optional("next", next);
    }

    float speed = 1;
    Tuning* next = nullptr;
};

// Carries a field of each kind that the tests need: number, text, enum, colour, references to an
// object and to components, and an asset. Only the size is required.
struct Gadget final : Component {
    void Describe(Fields& fields) override {
        fields.Required("size", size);
        fields.Optional("label", label);
        fields.Optional("mood", mood);
        fields.Optional("color", color);
        fields.Optional("target", target);
        fields.Optional("parts", parts);
        fields.Optional("tuning", tuning);
    }

    int size = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Object> target;
    std::vector<Ref<Gadget>> parts;
    Tuning* tuning = nullptr;
};

std::vector<std::string> ChildNames(const Object& object) {
    std::vector<std::string> names;
    for (const Object* child : object.Children()) {
        names.push_back(child->Name());
    }
    return names;
}

class ContentTest : public Testing::ContentTest {
protected:
    ContentTest() {
        // The types must be known before any text that names them is read.
        engine.Types().Add<Gadget>();
        engine.Types().Add<Tuning>();
        // The parameters have defaults, so a plain include gives size 1 and the label "Rob" +
        // "ot". The target Hand is found below Arm, and the pattern for the parts yields Arm as
        // well as what is under it.
        Write("resources/Robot.yaml", R"(
            params: {size: 1, name: Rob}
            Gadget: {size: $size, label: "${name}ot", mood: Angry, target: Hand, parts: Arm/*, tuning: {speed: 2}}
            children:
              Arm:
                Gadget: {size: 2}
                children: {Hand: {Gadget: {size: 3, target: Hat}}}
              Hat:
        )");
    }
};

TEST_F(ContentTest, IncludesTakeParametersAndOverridesAndReferToTheirOwnCopy) {
    Object& root = Spawn(R"(
        children:
          Plain: {include: Robot}
          Twin: {include: Robot}
          Custom:
            include: Robot
            with: {size: 7, name: Cheerb}
            Gadget: {color: ink/0.5, mood: remove, target: Plain/Hat}
            children:
              ./Hand: {Gadget: {size: 9, target: ..}}
              Hat: remove
              Cape: {before: Arm}
    )");
    const auto gadget = [&root](std::string_view path) { return root.FindObject(path)->Find<Gadget>(); };

    EXPECT_EQ(gadget("Plain")->label, "Robot");
    EXPECT_EQ(gadget("Plain")->mood, Mood::Angry);
    // The same path in two copies leads to two different objects, each inside its own copy.
    EXPECT_EQ(gadget("Twin")->target, root.FindObject("Twin/Hand"));
    EXPECT_EQ(gadget("Twin/Hand")->target, root.FindObject("Twin/Hat"));
    EXPECT_THAT(gadget("Twin")->parts, ElementsAre(gadget("Twin/Arm"), gadget("Twin/Hand")));
    // The asset is written inside the included file, so all copies share the one instance.
    EXPECT_EQ(gadget("Twin")->tuning, gadget("Plain")->tuning);

    EXPECT_EQ(gadget("Custom")->size, 7);
    EXPECT_EQ(gadget("Custom")->label, "Cheerbot");
    // Removing a field brings back the component's default, not the included file's Angry.
    EXPECT_EQ(gadget("Custom")->mood, Mood::Calm);
    EXPECT_EQ(gadget("Custom")->color, Color::FromHex(0x1B2140).WithAlpha(0.5f));
    // A path written in an override is looked up from the file that holds the override, so it can
    // lead out of the copy into Plain.
    EXPECT_EQ(gadget("Custom")->target, root.FindObject("Plain/Hat"));
    EXPECT_EQ(gadget("Custom/Hand")->size, 9);
    // Hat has been removed, and Cape was placed ahead of the child that came with the include.
    EXPECT_THAT(ChildNames(*root.FindObject("Custom")), ElementsAre("Cape", "Arm"));
}

TEST_F(ContentTest, AssetsAreOnePerPathSortedByNameAndMayFormARing) {
    Write("resources/Tunings/b.yaml", "{asset: Tuning, speed: 3, next: Tunings/a}");
    // Takes the speed of 3 from the other file and replaces only the reference, which closes the
    // ring.
    Write("resources/Tunings/a.yaml", "{include: Tunings/b, next: Tunings/b}");
    // This file holds no asset of the type, so it must not appear in the list.
    Write("resources/Tunings/template.yaml", "children: {}");

    const auto all = Resources::LoadAll<Tuning>("Tunings/");
    ASSERT_THAT(all, ElementsAre(Resources::Load<Tuning>("Tunings/a"), Resources::Load<Tuning>("Tunings/b")));
    EXPECT_EQ(all[0]->speed, 3);
    EXPECT_EQ(all[0]->next->next, all[0]);
    EXPECT_EQ(Resources::Load<Tuning>("Tunings/c"), nullptr);
    EXPECT_THAT(Resources::LoadAll<Tuning>("Nowhere"), testing::IsEmpty());
}

TEST_F(ContentTest, AnErrorNamesFileLineAndObjectAndLeavesNothingBehind) {
    Write("resources/Loop.yaml", "children: {Again: {include: Loop}}");
    // Each row pairs a piece of YAML with a part of the message expected for it. The piece is set
    // in as the third line, under Box, which is why so many messages begin with "text:3".
    const std::pair<std::string, std::string> cases[]{
        {"Gizmo: {}", "text:3: Object/Box: unknown component or key 'Gizmo'"},
        {"Gadget: {size: 1, sise: 2}", "text:3: Object/Box: Gadget: unknown field 'sise'"},
        {"Gadget: {size: 1.5}", "text:3: Object/Box: Gadget.size: expected a whole number, not '1.5'"},
        {"Gadget:", "text:3: Object/Box: Gadget: the field 'size' is missing"},
        {"Gadget: {size: 1, mood: Sad}", "Gadget.mood: expected one of Calm, Angry, not 'Sad'"},
        {"Gadget: {size: 1, target: Lid}", "text:3: Object/Box: Gadget.target: there is no object 'Lid'"},
        {"Gadget: {size: 1, target: ../..}", "there is no object '../..'"},
        {"Gadget: {size: 1, parts: [..]}", "'..' leads to Object, which has no such Gadget"},
        {"Gadget: {size: 1, tuning: Fast}", "there is no Tuning at 'Fast'"},
        {"position: [1, 2]", "text:3: Object/Box: position: expected a list of 3, not of 2"},
        {"layer: Roof", "expected one of Default, Wall"},
        {"include: Loop", "resources/Loop.yaml:1: include cycle: Loop -> Loop"},
        {"include: Nothing", "text:3: there is no resource 'Nothing' to include"},
        {"{include: Robot, with: {colour: ink}}", "text:3: the included file has no param 'colour'"},
        {"{include: Robot, children: {Arm/Foot: {}}}", "there is no object 'Foot'"},
        {"{active: true, active: false}", "text:3: the key 'active' is given twice"},
        {"position: [1, 2", "text:3: "},
    };
    // The comma makes sure that the active scene exists before the objects are counted, so that
    // its own objects belong to the count.
    const int objects = (Scenes::Active(), Object::LiveCount());
    for (const auto& [yaml, message] : cases) {
        const std::string text = "children:\n  Box:\n    " + yaml;
        EXPECT_THAT(FatalErrorOf([&] { Spawn(text); }), HasSubstr(message));
    }
    // Objects built before the error was met must all be gone again.
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(ContentTest, TheCheckFindsFaultsInFilesThatNothingLoads) {
    // On its own the fragment has no Outside. The scene that includes it supplies one, so the
    // check must not report the fragment.
    Write("resources/Fragment.yaml", "Gadget: {size: 1, target: Outside}");
    Write("scenes/Whole.yaml", "{include: Fragment, children: {Outside: }}");
    EXPECT_THAT(Resources::CheckAll(), testing::IsEmpty());

    Write("resources/Deep/Broken.yaml", "Gadget: {}");
    Write("resources/Deep/Slow.yaml", "{asset: Tuning, speed: slow}");
    // Exactly one message for each broken file, in order of name: the first lacks its required
    // size, the second gives a word for a number.
    EXPECT_THAT(Resources::CheckAll(), ElementsAre(HasSubstr("Deep/Broken.yaml:1"), HasSubstr("Deep/Slow.yaml:1")));
}

} // namespace
