/*
 * Builds widget trees from YAML text, feeds them pointer, key and text input or draws them in a
 * hidden window, and checks the resulting rectangles, touch targets, text and pixels. SpawnCanvas
 * remembers the canvas of the current test, On looks up a component below it by path, and Push
 * queues one pointer event and runs the frame that handles it. Unless a test resizes the screen,
 * it has 540 by 960 pixels and shows 1080 by 1920 canvas units, so a length on a screen canvas is
 * halved in pixels.
 */
#include <fmt/format.h>

#include "host/engine/PerRun.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Display.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/GuideMask.h"
#include "host/widgets/Image.h"
#include "host/widgets/Slider.h"
#include "host/widgets/TextInput.h"
#include "host/widgets/WidgetQueries.h"
#include "host/widgets/paint/Atlas.h"
#include "host/widgets/paint/Font.h"
#include "support/HostTest.h"

namespace {

using namespace Host;
using Kind = PointerEvent::Kind;
using Testing::IsNear;

// Half of the default screen size in pixels. A widget given only a size is centred here, and the
// picture probes are offsets from this point.
constexpr Vec2 Middle{270, 480};

// Leaves alpha out, so a probe compares only the colour that a pixel shows.
Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// Writes down the pointer events it hears as words, so one string comparison checks both which
// events came and in what order.
class DragRecorder final : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
    void OnDrag(const PointerEvent& /*event*/) override { heard += "drag "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }

    std::string heard;
};

class WidgetTest : public Testing::HostTest {
protected:
    // The screen size is shared by all tests. It is set before and after each one, or a test that
    // resizes would shift the pixels the next one expects.
    WidgetTest() { Screen::SetSize(Screen::DefaultSize); }
    ~WidgetTest() override { Screen::SetSize(Screen::DefaultSize); }

    void SpawnCanvas(const std::string& children) { canvas = &Spawn("Canvas:\nchildren:\n" + children); }

    template <class T>
    T& On(std::string_view path) {
        // The path and the component must both exist, since the results are dereferenced directly.
        return *canvas->FindObject(path)->Find<T>();
    }

    void Push(Kind kind, const Vec2& point) {
        Input::PushPointer({kind, point});
        // One frame for each event keeps a press and its release in separate frames.
        RunFrames(1);
    }

    void Tap(const Vec2& point) {
        Push(Kind::Down, point);
        Push(Kind::Up, point);
    }

    static std::string TakerAt(const Vec2& point) {
        const Object* taker = Widgets::TouchTakerAt(point);
        return taker ? taker->Name() : "nothing";
    }

    Object* canvas = nullptr;
};

TEST_F(WidgetTest, RectanglesFollowTheScreenAndKeepWhatMovedThem) {
    SpawnCanvas(R"(
  Corner: {RectTransform: {anchor: topRight, pivot: topRight, position: [-20, -40], size: [200, 100]}}
  Group:
    children:
      Inset: {RectTransform: {margin: [100, 0, 20, 200]}}
)");
    auto& corner = On<RectTransform>("Corner");
    auto& inset = On<RectTransform>("Inset");
    // Units become pixels by halving: the right edge is (1080 - 20) / 2 = 530, the top edge (1920
    // - 40) / 2 = 940, and the size 100 by 50.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{430, 890}, {530, 940}}));
    // The margin reads left, top, right, bottom: 100 / 2 = 50 on the left, 200 / 2 = 100 from
    // below, (1080 - 20) / 2 = 530 on the right, and nothing off the top.
    EXPECT_EQ(inset.ScreenRect(), (Rect{{50, 100}, {530, 960}}));

    corner.GetTransform().SetPosition({500, 900, 0});
    // Seen from the top right corner in units, the new place is 500 * 2 - 1080 = -80 and 900 * 2 -
    // 1920 = -120. This offset is what has to survive the resize below.
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-80, -120), 0.01));

    Screen::SetSize({1440, 1920});
    RunFrames(1);
    // The scale is the smaller of 1440 / 1080 and 1920 / 1920, so 1. The canvas is then 1440 units
    // wide and the corner stands at 1440 - 80 and 1920 - 120.
    EXPECT_THAT(Vec2(corner.GetTransform().Position()), IsNear(Vec2(1360, 1800), 0.01));
    EXPECT_EQ(inset.ScreenRect(), (Rect{{100, 200}, {1420, 1920}}));

    Screen::SetSize({540, 1260});
    RunFrames(1);
    // Here the width decides: 540 / 1080 = 0.5, so the canvas keeps its 1080 units across and
    // grows to 1260 / 0.5 = 2520 in height.
    EXPECT_EQ(canvas->Find<Canvas>()->Size(), Vec2(1080, 2520));
}

TEST_F(WidgetTest, GridsAndSlidersPlaceTheirParts) {
    SpawnCanvas(R"(
  Grid:
    GridLayout: {step: [100, 50], columns: 2, packed: true}
    children: {A: {RectTransform: {size: 10}}, B: {RectTransform: {size: 10}}, C: {RectTransform: {size: 10}}}
  Bar:
    RectTransform: {size: [400, 40]}
    Slider: {fill: Fill, value: 0.25}
    children: {Fill: {RectTransform: {}}}
)");
    // Columns 100 apart and rows 50 apart are centred on the grid, which puts A at -50, 25. C is
    // alone in the last row and is centred there at x = 0.
    EXPECT_EQ(On<RectTransform>("A").AnchoredPosition(), Vec2(-50, 25));
    EXPECT_EQ(On<RectTransform>("C").AnchoredPosition(), Vec2(0, -25));
    canvas->FindObject("A")->SetActive(false);
    RunFrames(1);
    // An inactive child takes no cell, so B and C now share a single row and C moves to its right
    // half.
    EXPECT_EQ(On<RectTransform>("C").AnchoredPosition(), Vec2(50, 0));

    // The bar runs from 170 to 370 pixels, and a quarter of those 200 pixels is 50.
    EXPECT_EQ(On<RectTransform>("Fill").ScreenRect(), (Rect{{170, 470}, {220, 490}}));
    // Comparisons with NaN are false, so a plain clamp would hand it on to the layout. The slider
    // has to treat it as empty.
    On<Slider>("Bar").SetValue(std::nanf(""));
    EXPECT_EQ(On<RectTransform>("Fill").Size().x, 0);
}

TEST_F(WidgetTest, TheTopmostTakerGetsTheTouch) {
    // Front is listed after Back and so lies above it. In the last case the button is big enough
    // to reach the middle, but its mask is only 9 units wide and stands 50 units off centre, so
    // the touch falls outside the mask and goes to Back.
    const std::pair<std::string, std::string> cases[] = {
        {"{Button: {}}", "Front"},
        {"{Image: {color: ink/0, blocksTouches: true}}", "Front"},
        {"{Image: {}}", "Back"},
        {"{Button: {}, active: false}", "Back"},
        {"{Button: {}, scale: 0}", "Back"},
        {"{Button: {}, SortingOverride: {sortOrder: -1}}", "Back"},
        {"{CanvasGroup: {takesTouches: false}, children: {Inner: {Button: {}}}}", "Back"},
        {"{RectTransform: {size: 9, position: 50}, Mask: {}, children: {In: {RectTransform: {size: 999}, Button: {}}}}",
         "Back"},
    };
    for (const auto& [front, taker] : cases) {
        SpawnCanvas("  Back: {Button: {}}\n  Front: " + front);
        EXPECT_EQ(TakerAt(Middle), taker) << front;
        // Canvases of earlier cases stay in the scene, and an active one could take the touch of
        // the next case.
        canvas->SetActive(false);
    }
}

TEST_F(WidgetTest, InTheBarsOfAWideWindowOnlyWhatCoversThePictureIsTouched) {
    SpawnCanvas(R"(
  Whole: {Button: {}}
  Edge: {RectTransform: {anchor: left, pivot: left, size: 200}, Button: {}}
  Corner: {RectTransform: {anchor: topRight, pivot: topRight, size: 200}, Button: {}}
)");
    // Points outside 0 to 540 and 0 to 960 lie beyond the picture. Edge reaches the left side of
    // the picture and no further, so {10, 480} is its own, while {-300, 480} falls to Whole, which
    // covers the entire picture.
    const std::pair<Vec2, std::string> cases[] = {
        {{10, 480}, "Edge"}, {{-300, 480}, "Whole"}, {{900, 950}, "Whole"}, {{530, 1000}, "Whole"}, {Middle, "Whole"},
    };
    for (const auto& [point, taker] : cases) {
        EXPECT_EQ(TakerAt(point), taker) << point.x << ", " << point.y;
    }
    canvas->FindObject("Whole")->SetActive(false);
    EXPECT_EQ(TakerAt({-300, 480}), "nothing");
    EXPECT_EQ(TakerAt({530, 950}), "Corner");
}

TEST_F(WidgetTest, AButtonIsClickedOnlyByAFingerThatLiftsOnIt) {
    SpawnCanvas(R"(
  Go: {RectTransform: {size: 200}, Button: {}, Image: {blocksTouches: true}}
  Blocker: {active: false, Image: {blocksTouches: true}}
)");
    int clicks = 0;
    On<Button>("Go").Clicked.Add(canvas, [&] { ++clicks; });

    // Pointer events must still be handled in the frames that Push runs while the engine is
    // paused.
    engine.Pause();
    Tap(Middle);
    engine.Resume();
    EXPECT_EQ(clicks, 1) << "the pages of the kit are worked while the game is paused";
    EXPECT_THAT(Widgets::ReachableButtons(), testing::ElementsAre(&On<Button>("Go")));

    Push(Kind::Down, Middle);
    Push(Kind::Up, {10, 10});

    Push(Kind::Down, Middle);
    // The blocker appears between press and release. The button is covered when the finger lifts,
    // so the click is lost and the button no longer counts as reachable.
    canvas->FindObject("Blocker")->SetActive(true);
    Push(Kind::Up, Middle);
    EXPECT_THAT(Widgets::ReachableButtons(), testing::IsEmpty());
    canvas->FindObject("Blocker")->SetActive(false);

    On<Button>("Go").SetInteractable(false);
    Tap(Middle);
    // The one click is still that of the first tap: lifting elsewhere, lifting under the blocker
    // and tapping a button that is not interactable add none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TakerAt(Middle), "Go") << "a button that is not interactable still swallows touches";
}

TEST_F(WidgetTest, AHandlerKeepsThePointerUntilItLiftsOrTheHandlerGoes) {
    SpawnCanvas("  Pad: {RectTransform: {size: 200}}");
    Object& pad = *canvas->FindObject("Pad");
    auto& recorder = pad.Add<DragRecorder>();

    Push(Kind::Down, Middle);
    // The pad spans 220 to 320 pixels across, so this point is far outside it. It hears the drag
    // and the release because the press began on it.
    Push(Kind::Move, {0, 0});
    Push(Kind::Up, {0, 0});
    EXPECT_EQ(std::exchange(recorder.heard, ""), "down drag up ");

    Push(Kind::Down, Middle);
    // One frame spent inactive ends the hold on the pointer. Becoming active again does not
    // restore it, so the move and the release go unheard.
    pad.SetActive(false);
    RunFrames(1);
    pad.SetActive(true);
    Push(Kind::Move, Middle);
    Push(Kind::Up, Middle);
    EXPECT_EQ(recorder.heard, "down ");

    Push(Kind::Down, Middle);
    // The recorder goes with the pad and must not be read from here on. The release below has to
    // cope with a handler that is gone.
    pad.Destroy();
    RunFrames(1);
    Push(Kind::Up, Middle);
}

TEST_F(WidgetTest, AnInputTakesTextWhileItHasTheKeyboard) {
    SpawnCanvas("  Field: {RectTransform: {size: 200}, Text: {}, TextInput: {label: ., maxLength: 3}}");
    const auto type = [&](std::string_view text) {
        Input::PushText(text);
        RunFrames(1);
    };
    // The field has not been tapped yet, so this letter is dropped.
    type("x");
    Tap(Middle);
    type("1关卡4");
    // The limit counts characters and not UTF-8 bytes: these three characters take seven bytes.
    EXPECT_EQ(On<TextInput>("Field").GetText(), "1关卡");
    Input::PushKey(Key::Backspace, true);
    RunFrames(1);
    Tap({10, 10});
    type("y");
    // Backspace took off one whole character, and the tap outside the field gave up the keyboard
    // before the y.
    EXPECT_EQ(On<Text>("Field").GetText(), "1关");
}

TEST_F(WidgetTest, TextWrapsAtWordsAndShrinksIntoItsRectangle) {
    const Rect room{{0, 0}, {200, 300}};
    TextLayout layout;
    // Gathers letters into lines by the height of their baselines. The map sorts from high to low,
    // so the top line comes first.
    const auto lines = [&] {
        std::map<float, std::u32string, std::greater<>> byHeight;
        for (const auto& letter : layout.Letters()) {
            EXPECT_TRUE(room.Contains(letter.origin));
            byHeight[letter.origin.y] += letter.character;
        }
        std::vector<std::u32string> result;
        for (const auto& [height, line] : byHeight) {
            result.push_back(line);
        }
        return result;
    };

    layout.Arrange("HIDE FROM\nthem", {.size = 60, .wrap = true}, room);
    EXPECT_THAT(lines(), testing::ElementsAre(U"HIDE", U"FROM", U"them"));
    layout.Arrange("一二三四，五", {.size = 60, .wrap = true}, room);
    // A Chinese character is as wide as the font size: three take 180 of the 200 units, and a
    // fourth would need 240.
    EXPECT_THAT(lines(), testing::ElementsAre(U"一二三", U"四，五"));
    EXPECT_EQ(layout.FontSize(), 60);

    layout.Arrange("有弹性\nBOUNCY", {.size = 60, .laterLines = 0.5f}, room);
    EXPECT_THAT(lines(), testing::ElementsAre(U"有弹性", U"BOUNCY"));
    EXPECT_EQ(layout.Letters().front().size, 60);
    EXPECT_EQ(layout.Letters().back().size, 30);

    layout.Arrange("一二三四五六七八", {.size = 60}, room);
    EXPECT_THAT(lines(), testing::SizeIs(1));
    // Without wrapping, eight characters of size 60 need 480 units, so the size has to fall to
    // about 200 / 8 = 25.
    EXPECT_LT(layout.FontSize(), 35);

    EXPECT_EQ(Text::MissingGlyphs("关卡 8\n🐙"), "🐙");
}

TEST_F(WidgetTest, EveryLineLandsInsideTheBoxAtItsOwnSize) {
    // A line is this many times its size tall, with its baseline this far below its top.
    constexpr float LineHeight = 1.12f;
    constexpr float BaselineDepth = 0.93f;
    struct Case {
        std::string_view text;
        TextStyle style;
        Vec2 box;
        std::size_t lineCount;
    };
    // Some texts cannot keep their size. The first needs 1.12 * 62 * 1.5 = 104 units of height and
    // has 92, so its size must drop to 54.8 or less.
    const Case cases[] = {
        {"+1 等级\nLEVEL UP", {.size = 62, .laterLines = 0.5f}, {240, 92}, 2},
        {"结实\nSTURDY", {.size = 50, .align = {0, 0.5f}, .laterLines = 0.55f}, {160, 70}, 2},
        {"有弹性\nBOUNCY", {.size = 60, .laterLines = 0.5f}, {200, 300}, 2},
        {"关卡\nLEVEL\nTWELVE", {.size = 40, .align = {0.5f, 1}, .laterLines = 0.5f}, {200, 60}, 3},
        {"躲藏\nLET GO TO HIDE", {.size = 60, .wrap = true, .laterLines = 0.5f}, {150, 120}, 3},
        {"一二三\nONE", {.size = 60, .align = {0.5f, 0}, .laterLines = 0.4f}, {300, 300}, 2},
    };
    Font& font = PerRun<Font>();
    TextLayout layout;
    for (const auto& [text, style, size, lineCount] : cases) {
        SCOPED_TRACE(text);
        const Rect box = Rect::Around(Vec2(0), size);
        layout.Arrange(text, style, box);
        std::map<float, float, std::greater<>> sizeByBaseline;
        for (const auto& letter : layout.Letters()) {
            // Letters of one line share a baseline, and emplace keeps the size of the first of
            // them.
            sizeByBaseline.emplace(letter.origin.y, letter.size);
            const Rect ink = font.Ink(letter.character);
            // An oblique letter may lean out by a sliver, well within its outline.
            const Rect room = box.Grown(0.02f * letter.size);
            // The ink rectangle is for a font of size 1, so it is scaled by the letter's size and
            // then moved to its origin.
            EXPECT_TRUE(room.Contains(letter.origin + ink.min * letter.size));
            EXPECT_TRUE(room.Contains(letter.origin + ink.max * letter.size));
        }
        ASSERT_EQ(sizeByBaseline.size(), lineCount);

        // Works back from the first baseline to the top of the first line, which has the full font
        // size. The loop then walks down from there, one line height at a time.
        float top = sizeByBaseline.begin()->first + BaselineDepth * layout.FontSize();
        const float gapAbove = box.max.y - top;
        float share = 1;
        for (const auto& [baseline, letterSize] : sizeByBaseline) {
            EXPECT_FLOAT_EQ(letterSize, share * layout.FontSize());
            EXPECT_NEAR(baseline, top - BaselineDepth * letterSize, 0.01f) << "the lines follow one another";
            top -= LineHeight * letterSize;
            // The share is set and not multiplied, so with 0.5 three lines have the sizes 1, 0.5
            // and 0.5 times the font size.
            share = style.laterLines;
        }
        const float gapBelow = top - box.min.y;
        EXPECT_GE(gapBelow, -0.01f);
        // An alignment of 1 leaves no gap above, 0 leaves none below, and 0.5 makes both equal.
        // The last case is 1.12 * (60 + 24) = 94.08 tall in a box of 300, so at alignment 0 the
        // remaining 205.92 all lies above.
        EXPECT_NEAR(gapAbove * style.align.y, gapBelow * (1 - style.align.y), 0.01f) << "placed as aligned";
    }
}

TEST_F(WidgetTest, FillsMasksAndGroupsReachThePictureInOneDrawCall) {
    Display display({.title = "", .isVisible = false});
    SpawnCanvas(R"(
  Paper: {Image: {color: black}}
  Clock: {RectTransform: {size: 400}, Image: {fill: Radial}}
  Bar: {RectTransform: {position: [0, 400], size: [400, 100]}, Image: {fill: Left}}
  Window:
    RectTransform: {position: [0, -400], size: 100}
    Mask:
    CanvasGroup: {alpha: 0.5}
    children: {Wide: {RectTransform: {size: 400}, Image: {}}}
  Word: {RectTransform: {position: [0, -800], size: 200}, Text: {text: 一, size: 160}}
)");
    // This is 225 degrees clockwise from the top: the probe at {-20, -80} lies at 194 degrees and
    // is lit, the one at {-80, -20} lies at 256 and is dark.
    On<Image>("Clock").SetFillAmount(0.625f);
    // A fill to the Left starts at the right edge. A quarter of 200 pixels covers the offsets 50
    // to 100, so 80 is lit and 20 is not.
    On<Image>("Bar").SetFillAmount(0.25f);
    GuideMask::Create(1, Black).Show(
        {&On<RectTransform>("Clock"), &On<RectTransform>("Bar"), &On<RectTransform>("Wide")}, {},
        {&On<RectTransform>("Word")}, false);
    display.Draw();
    const Snapshot picture = display.Read();

    // The probe at {0, -200} shows white at half alpha over black. The one at {40, -200} is inside
    // the wide image but past the 25 pixels that its mask reaches.
    const std::pair<Vec2, float> brightness[] = {
        {{50, 50}, 1},  {{50, -50}, 1}, {{-20, -80}, 1},   {{-80, -20}, 0}, {{-50, 50}, 0},
        {{80, 200}, 1}, {{20, 200}, 0}, {{0, -200}, 0.5f}, {{40, -200}, 0},
    };
    for (const auto& [offset, expected] : brightness) {
        EXPECT_NEAR(picture.At(Middle + offset).r, expected, 0.02) << offset.x << ", " << offset.y;
    }
    std::vector<Color> acrossTheStroke;
    // Climbs one pixel at a time through the flat stroke of the character, so it meets the ground,
    // the outline and the face in their exact colours.
    for (float y = -440; y < -360; ++y) {
        acrossTheStroke.push_back(picture.At(Middle + Vec2(0, y)));
    }
    EXPECT_THAT(acrossTheStroke, testing::IsSupersetOf({Black, Color::FromHex(0x1B2140), White}));

    const int withWidgets = display.Statistics().drawCalls;
    canvas->SetActive(false);
    Scenes::Find<GuideMask>()->Hide();
    display.Draw();
    // Taking the difference of two draws cancels whatever else is drawn. The canvas and the guide
    // mask together may add only a single call.
    EXPECT_EQ(withWidgets - display.Statistics().drawCalls, 1);
}

TEST_F(WidgetTest, TheAtlasFindsRoomForPicturesOfManySizes) {
    Display display({.title = "", .isVisible = false});
    Atlas atlas;
    // Each size of glyph opens a shelf of its own, until the page has no height left for the larger ones.
    for (int size = 40; size <= 520; size += 40) {
        EXPECT_NE(atlas.GlyphOf(U'口', size, GlyphLayer::Face).patch.corners.Size().x, 0) << size;
    }
    // None of these sizes was asked for above, so these glyphs have to make do with room on
    // shelves opened for other sizes.
    for (int size = 30; size <= 330; size += 20) {
        EXPECT_NE(atlas.GlyphOf(U'口', size, GlyphLayer::Outline).patch.corners.Size().x, 0) << size;
    }
    EXPECT_FALSE(atlas.IsFull());
}

TEST_F(WidgetTest, ASlicedPictureKeepsItsBordersAndACanvasMayStandInTheWorld) {
    Display display({.title = "", .isVisible = false});
    Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {backgroundColor: black}}");
    Spawn(R"(
position: [2, 0, 2]
rotation: [90, 0, 0]
scale: 0.01
Canvas: {space: World, size: [100, 100]}
Image: {color: FF0000}
)");
    SpawnCanvas("  Frame: {RectTransform: {size: [600, 100]}, Image: {sprite: Showcase/Frame}}");
    display.Draw();
    const Snapshot picture = display.Read();

    // 300 by 50 pixels on the screen, with a border of 5 pixels on every side however far the picture is stretched.
    const Color blue = Color::FromHex(0x0000FF);
    // The probes stand on both sides of the border's inner edge. Half the width is 150, so the
    // border runs from 145 to 150: 148 is blue and 143 is white.
    const std::pair<Vec2, Color> probes[] = {
        {{-148, 0}, blue}, {{-143, 0}, White}, {{148, 0}, blue}, {{143, 0}, White},
        {{0, 23}, blue},   {{0, 18}, White},   {{0, -23}, blue}, {{0, 0}, White},
    };
    for (const auto& [offset, color] : probes) {
        EXPECT_THAT(Rgb(picture.At(Middle + offset)), IsNear(Rgb(color), 0.02)) << offset.x << ", " << offset.y;
    }
    const Vec2 inTheWorld(Camera::Main()->WorldToScreenPoint({2, 0, 2}));
    EXPECT_GT(inTheWorld.x, Middle.x + 20);
    EXPECT_THAT(Rgb(picture.At(inTheWorld)), IsNear(Vec3(1, 0, 0), 0.02));
    // 100 units at a scale of 0.01 make one unit of the world, so the canvas ends 0.5 from its
    // centre and 0.7 shows the background.
    EXPECT_THAT(Rgb(picture.At(Camera::Main()->WorldToScreenPoint({2.7f, 0, 2}))), IsNear(Zero, 0.02));
}

TEST_F(WidgetTest, ACanvasInTheWorldIsDrawnOverItUnlessItIsOccluded) {
    Display display({.title = "", .isVisible = false});
    Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {backgroundColor: black}}");
    Spawn(
        "{position: [0, 1, 0], MeshRenderer: {mesh: {parts: [quad: [6, 2]]}, material: {color: 00FF00, lit: false}}}");
    Spawn(
        "{position: [0, 1, -3], MeshRenderer: {mesh: {parts: [quad: [6, 2]]}, "
        "material: {color: 0000FF/0.5, blend: Alpha, lit: false}}}");
    // Lays a red square one unit wide just above the floor and below the quads at height 1, as
    // seen by the camera looking down. Doubled braces come out of fmt as single ones.
    const auto paint = [](float x, float z, bool isOccluded) {
        Spawn(
            fmt::format("{{position: [{}, 0.05, {}], rotation: [90, 0, 0], scale: 0.01, "
                        "Canvas: {{space: World, size: [100, 100], occluded: {}}}, Image: {{color: FF0000}}}}",
                        x, z, isOccluded));
    };
    paint(-1.5f, 0, false);
    paint(1.5f, 0, true);
    paint(1.5f, 3, true);
    paint(-1.5f, -3, false);
    paint(1.5f, -3, true);
    display.Draw();
    const Snapshot picture = display.Read();
    const auto colorAt = [&](const Vec3& point) { return Rgb(picture.At(Camera::Main()->WorldToScreenPoint(point))); };

    EXPECT_THAT(colorAt({-1.5f, 0, 0}), IsNear(Vec3(1, 0, 0), 0.02)) << "a label shows through";
    EXPECT_THAT(colorAt({1.5f, 0, 0}), IsNear(Vec3(0, 1, 0), 0.02)) << "paint on the floor is hidden";
    EXPECT_THAT(colorAt({1.5f, 0, 3}), IsNear(Vec3(1, 0, 0), 0.02)) << "and seen where nothing stands on it";
    EXPECT_THAT(colorAt({-1.5f, 0, -3}), IsNear(Vec3(1, 0, 0), 0.02)) << "a label shows over glass";
    // Half blue over red gives 0.5 of each, whereas the canvas that is not occluded stays pure red
    // above.
    EXPECT_THAT(colorAt({1.5f, 0, -3}), IsNear(Vec3(0.5f, 0, 0.5f), 0.05)) << "paint on the floor shows under it";
}

} // namespace
