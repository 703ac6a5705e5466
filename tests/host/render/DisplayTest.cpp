/*
 * Draws scenes into a hidden window and checks the picture by the colour at chosen world points. A
 * test spawns or changes objects, Shoot draws and reads back a snapshot, and ColorAt projects a
 * point through the main camera to find its pixel. The showcase tests exercise navigation,
 * physics, tweens, input and widgets together, while the others isolate one rendering rule over a
 * plain studio floor. The window tests at the end create a Display of their own, and put the
 * shared screen size back afterwards.
 */
#include <fmt/format.h>

#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshSurface.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Display.h"
#include "host/render/Graphics.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "support/HostTest.h"

namespace Host {
namespace {

using Testing::IsNear;

// Drops the alpha, so comparisons look at the visible colour alone.
Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

class DisplayTest : public Testing::HostTest {
protected:
    /// Looks straight down on a white floor, in a sun that throws shadows as long as their casters are high, along x.
    static Object& SpawnStudio() {
        return Spawn(R"(
children:
  Sun: {rotation: [45, 90, 0], Light: {}}
  Eye: {position: [0, 30, 0], rotation: [90, 0, 0], Camera: {backgroundColor: black}}
  Floor: {MeshRenderer: {static: true, mesh: {parts: [{quad: 12}]}}}
)");
    }

    Snapshot Shoot() {
        // Read returns what has been drawn, so a change to the scene shows up only after this
        // Draw.
        display.Draw();
        return display.Read();
    }

    static Vec3 PositionOf(Object& scene, std::string_view path) {
        return scene.FindObject(path)->GetTransform().Position();
    }

    // Projects with the camera as it is now, so the shot must have been taken from the same place.
    static Vec3 ColorAt(const Snapshot& shot, const Vec3& point) {
        return Rgb(shot.At(Camera::Main()->WorldToScreenPoint(point)));
    }
    // Draws a new picture at each call. To compare several points of one picture, take a single
    // Shoot and use the overload above.
    Vec3 ColorAt(const Vec3& point) { return ColorAt(Shoot(), point); }

    Display display{{.title = "test", .isVisible = false}};
};

TEST_F(DisplayTest, TheShowcaseShowsEverything) {
    Scenes::Load("Showcase", LoadSceneMode::Single);
    RunFrames(1);
    Object& scene = Scenes::Active().Root();
    const auto positionOf = [&scene](const char* path) { return scene.FindObject(path)->GetTransform().Position(); };
    // The walker can only plan a path on a built mesh, so this comes before its destination.
    scene.FindInChildren<NavMeshSurface>()->BuildNavMesh();
    const Vec3 behindTheWall{3.5f, 0, 14};
    scene.FindInChildren<NavMeshAgent>()->SetDestination(behindTheWall);
    RunFor(6);
    // The chest is measured twice, a second apart: being low shows that the ragdoll fell, and
    // being in the same place shows that it came to rest. That also makes the point usable as a
    // probe below.
    const Vec3 chest = positionOf("Ragdoll/Chest");
    RunFor(1);
    EXPECT_LT(chest.y, 0.5f);
    EXPECT_THAT(positionOf("Ragdoll/Chest"), IsNear(chest, 0.01));
    EXPECT_THAT(positionOf("Walker"), IsNear(behindTheWall, 0.3));

    const Snapshot shot = Shoot();
    EXPECT_TRUE(display.Capture(Testing::BuildFolder() / "Showcase.png"));
    const struct {
        const char* what;
        Vec3 point;
        std::uint32_t color;
    } probes[] = {
        {"sunlit floor", {1, 0, 3}, 0xD0E3F6},     {"the wall's shadow", {-4.3f, 0, 3}, 0x90A6DC},
        {"a wall's top", {2, 2.6f, 10}, 0x3D5A99}, {"a leg", {1.4f, 1.5f, 0.7f}, 0x481C70},
        {"the ragdoll", chest, 0xFF6B5E},          {"the walker's head", positionOf("Walker") + Up * 2.1f, 0xFFC533},
        {"the sky", {0, 0, 22}, 0x8EC5F5},
    };
    for (const auto& [what, point, color] : probes) {
        EXPECT_THAT(ColorAt(shot, point), IsNear(Rgb(Color::FromHex(color)), 0.15)) << what;
    }

    // Across the button: its face, the white of the letters, and their outline.
    for (const Color& color : {Color::FromHex(0x5BD94F), White, Color::FromHex(0x1B2140)}) {
        int count = 0;
        // Walks along one row of 200 pixels and counts those close to the colour. More than ten
        // must match, so a few stray pixels at an edge are not enough.
        for (int x = 170; x < 370; ++x) {
            count += Distance(Rgb(shot.At(Vec2(x, 75))), Rgb(color)) < 0.1f;
        }
        EXPECT_GT(count, 10);
    }
}

TEST_F(DisplayTest, TheShowcaseCanBeLeftInTheMiddleOfEverything) {
    const Vec2 onTheButton{270, 75};
    const Vec3 walkerStart{3.5f, 0, 7.5f};
    int calls = 0;
    Event<> heard;
    const auto load = [&] {
        Scenes::Load("Showcase", LoadSceneMode::Single);
        RunFrames(1);
        return &Scenes::Active().Root();
    };

    Object& scene = *load();
    // Taken before anything else is added, as the number that a clean second load must come back
    // to.
    const int liveObjects = Object::LiveCount();
    scene.FindInChildren<NavMeshSurface>()->BuildNavMesh();
    scene.FindInChildren<NavMeshAgent>()->SetDestination({3.5f, 0, 14});
    Button& button = *scene.FindInChildren<Button>();
    // From here on each handler, routine and tween would raise the same counter, so a single
    // number shows whether any of them outlived the scene.
    button.Clicked.Add(&button, [&] { ++calls; });
    heard.Add(&button, [&] { ++calls; });
    // The counter comes in as a parameter because a coroutine does not keep its lambda's captures
    // alive: the lambda object is gone after this statement, while the routine runs on.
    StartRoutine(&button, [](int* count) -> Routine {
        while (true) {
            co_await Wait(0.25f);
            ++*count;
        }
    }(&calls));
    Tweens::After(&button, 0.5f, [&] { ++calls; });
    // Owned by the application, which outlives the scene, but moving a transform that does not.
    // The completion must stay silent when the target is gone.
    Tweens::PunchScale(&App(), scene.FindObject("Body")->GetTransform(), Vec3(0.3f), 3).OnComplete([&] { ++calls; });
    Tweens::Sequence(&button)
        .Append(Tweens::MoveY(&button, scene.FindObject("Beam")->GetTransform(), 2, 1))
        .Append(Tweens::After(&button, 0, [&] { ++calls; }));
    // Pressed here and released only after the next load, so the click is split between two scenes
    // and must not count in either.
    Input::PushPointer({PointerEvent::Kind::Down, onTheButton});
    RunFor(0.4f);
    Shoot();
    ASSERT_GT(PositionOf(scene, "Ragdoll/Chest").y, 1) << "still falling";
    ASSERT_GT(Distance(PositionOf(scene, "Walker"), walkerStart), 0.3f) << "on its way";

    // After 0.4 s only the routine's wait of 0.25 s has passed; the tweens end at 0.5 s or later.
    ASSERT_EQ(calls, 1) << "the routine has waited once";
    // The references scene and button are dead after this load; only next may be used from here
    // on.
    Object& next = *load();
    Input::PushPointer({PointerEvent::Kind::Up, onTheButton});
    heard.Raise();
    // Long enough for each of the old delays to have run out, the three seconds of the punch
    // included.
    RunFor(3);
    Shoot();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Object::LiveCount(), liveObjects);
    EXPECT_THAT(PositionOf(next, "Walker"), IsNear(walkerStart, 0.001));
    // The punch was cut off in mid-swing, and the new scene's body must not carry any of its
    // scale.
    EXPECT_EQ(next.FindObject("Body")->GetTransform().LocalScale(), One);
}

TEST_F(DisplayTest, ShadowsFollowTheLightTheMaterialAndTheQuality) {
    Object& studio = SpawnStudio();
    Spawn("MeshRenderer: {mesh: {parts: [{box: 1, position: [0, 3, 0]}]}}");
    // The sun falls at 45 degrees towards +x, so the box at height 3 throws its shadow around x =
    // 3. The mirrored point at x = -3 stays lit and serves as the reference.
    const auto isShaded = [this] {
        const Snapshot shot = Shoot();
        return ColorAt(shot, {3, 0, 0}).r < ColorAt(shot, {-3, 0, 0}).r - 0.15f;
    };
    EXPECT_TRUE(isShaded());
    Graphics::SetQualityLevel(0);
    EXPECT_FALSE(isShaded());
    Graphics::SetQualityLevel(1);
    EXPECT_TRUE(isShaded());

    Material& floor = studio.FindInChildren<MeshRenderer>()->OwnMaterial();
    floor.SetKeyword(ReceiveShadowsOffKeyword, true);
    EXPECT_FALSE(isShaded());
    // The property and the keyword work the same switch: setting the property to 0 undoes the
    // keyword set above.
    floor.SetFloat(ReceiveShadowsOffProperty, 0);
    EXPECT_TRUE(isShaded());
    studio.FindInChildren<Light>()->SetShadows(LightShadows::None);
    EXPECT_FALSE(isShaded());
}

TEST_F(DisplayTest, AGlossKeepsTheShapeOfABlackBall) {
    SpawnStudio();
    Material& ball =
        Spawn("MeshRenderer: {mesh: {parts: [{sphere: 2, position: [0, 1, 0]}]}}").Find<MeshRenderer>()->OwnMaterial();
    ball.SetMainColor(Black);
    const auto brightness = [this](const Vec3& point) { return glm::length(ColorAt(point)); };
    // The ball's centre is at height 1 and its radius is 2, so this is its top, facing the camera.
    EXPECT_EQ(brightness({0, 3, 0}), 0) << "without a gloss it is a flat silhouette";

    ball.SetFloat(GlossProperty, 0.9f);
    const float middle = brightness({0, 3, 0});
    EXPECT_GT(middle, 0.05f);
    // This point lies close to the surface, where it is tilted some 66 degrees away from the
    // camera.
    EXPECT_GT(brightness({1.8f, 1.8f, 0}), middle * 1.5f) << "it mirrors more towards its outline";
}

TEST_F(DisplayTest, MergedSceneryStillFollowsItsMaterialItsTransformAndItsEnd) {
    SpawnStudio();
    const auto tile = Resources::ParseTemplate(
        "MeshRenderer: {static: true, material: {color: FF0000, lit: false}, mesh: {parts: [{box: [1, 0.1, 1]}]}}");
    // Draws the studio alone first, so the tiles join scenery that has already been drawn once.
    Shoot();
    Object& moved = Instantiate(tile, {.position = Vec3(-2, 0, 0)});
    Object& destroyed = Instantiate(tile, {.position = Vec3(2, 0, 0)});
    // The bare floor between the tiles, kept as the reference for the places that they leave. This
    // also draws the picture in which they are merged.
    const Vec3 floor = ColorAt(Zero);
    EXPECT_EQ(ColorAt({-2, 0, 0}), Vec3(1, 0, 0));
    EXPECT_TRUE(moved.Find<MeshRenderer>()->IsMerged());

    // Changed through one tile and checked on the other, since both share the template's material.
    moved.Find<MeshRenderer>()->SharedMaterial()->SetColor(BaseColorProperty, {0, 0, 1, 1});
    EXPECT_EQ(ColorAt({2, 0, 0}), Vec3(0, 0, 1));

    moved.GetTransform().SetPosition({0, 0, 3});
    destroyed.Destroy();
    // Destroy takes effect in the course of a frame, so without this one the tile would still be
    // drawn.
    RunFrames(1);
    EXPECT_EQ(ColorAt({0, 0, 3}), Vec3(0, 0, 1));
    EXPECT_THAT(ColorAt({-2, 0, 0}), IsNear(floor, 0.02));
    EXPECT_THAT(ColorAt({2, 0, 0}), IsNear(floor, 0.02));
}

TEST_F(DisplayTest, ACrowdInItsOwnColoursIsDrawnAtOnceAndOnlyWhileInView) {
    SpawnStudio();
    const auto figure = Resources::ParseTemplate("MeshRenderer: {material: {lit: false}, mesh: {parts: [{box: 0.5}]}}");
    const auto add = [&](const Vec3& position, const Color& color) {
        Instantiate(figure, {.position = position}).Find<MeshRenderer>()->OwnMaterial().SetMainColor(color);
    };
    add(Zero, White);
    Shoot();
    // A copy, because the display's statistics change with each later draw.
    const DrawStatistics one = display.Statistics();

    add({0, 0, 100}, White);
    Shoot();
    // The figure at z = 100 is out of view and must add no triangles.
    EXPECT_EQ(display.Statistics().triangles, one.triangles);

    for (const float z : {1.0f, 2.0f, 3.0f, 4.0f}) {
        add({0, 0, z}, {0, z / 4, 0, 1});
    }
    // The figure at z = 2 has a green of 2 / 4 = 0.5. Each figure keeps its own colour although
    // the number of draw calls below stays that of a single one.
    EXPECT_THAT(ColorAt({0, 0, 2}), IsNear(Vec3(0, 0.5f, 0), 0.01));
    EXPECT_EQ(ColorAt(Zero), One);
    EXPECT_EQ(display.Statistics().drawCalls, one.drawCalls);
}

TEST_F(DisplayTest, TransparentThingsGoBySortOrderThenFromFarToNear) {
    SpawnStudio();
    const auto sheet = [](const char* color, float height) {
        return Spawn(fmt::format("{{position: [0, {}, 0], MeshRenderer: {{mesh: {{parts: [quad: 2]}}, "
                                 "material: {{color: {}, blend: Alpha, lit: false}}}}}}",
                                 height, color))
            .Find<MeshRenderer>();
    };
    sheet("FF0000/0.5", 2);
    MeshRenderer* lower = sheet("0000FF", 1);
    // The lower blue sheet is farther from the camera and is drawn first, although it was spawned
    // last. Half red over it gives 0.5 red and 0.5 blue.
    EXPECT_THAT(ColorAt(Zero), IsNear(Vec3(0.5f, 0, 0.5f), 0.01));
    // The order now outranks the distance: blue is drawn last and, being opaque, hides the red.
    lower->SetSortOrder(1);
    EXPECT_EQ(ColorAt(Zero), Vec3(0, 0, 1));
}

TEST_F(DisplayTest, ASurfaceShowsThroughOnlyWhatStandsWellInFrontOfIt) {
    SpawnStudio();
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        Spawn(
            fmt::format("{{position: [{}, 0.5, 0], MeshRenderer: {{mesh: {{parts: [sphere: 0.5]}}, "
                        "material: {{color: FF0000, lit: false, throughWalls: 0000FF/0.5}}}}}}",
                        x));
    }
    // The balls reach up to height 1. The left sheet is 2 above that and lets its ball show
    // through; the right one is only 0.2 above and hides its ball. The middle ball has no cover.
    for (const auto& [x, height] : {std::pair{-3.0f, 3.0f}, {3.0f, 1.2f}}) {
        Spawn(
            fmt::format("{{position: [{}, {}, 0], MeshRenderer: {{mesh: {{parts: [quad: 2]}}, "
                        "material: {{color: 00FF00, lit: false}}}}}}",
                        x, height));
    }
    const Snapshot shot = Shoot();
    // Blue at half strength over the green sheet.
    EXPECT_THAT(ColorAt(shot, {-3, 1, 0}), IsNear(Vec3(0, 0.5f, 0.5f), 0.02));
    EXPECT_EQ(ColorAt(shot, {0, 1, 0}), Vec3(1, 0, 0));
    EXPECT_EQ(ColorAt(shot, {3, 1, 0}), Vec3(0, 1, 0));
}

TEST_F(DisplayTest, ASpriteStandsUprightOnItsPivotInItsColour) {
    SpawnStudio();
    // Turned by 90 degrees the sprite lies flat with its top towards +z. The pivot at the middle
    // of its lower edge puts it between z = 0 and 8 and between x = -2 and 2.
    Spawn(R"(
position: [0, 0.1, 0]
rotation: [90, 0, 0]
SpriteRenderer: {sprite: Showcase/Button, size: [4, 8], pivot: [0.5, 0], color: 00FF00}
)");
    const Snapshot shot = Shoot();
    // The picture is lighter near its top than near its bottom, so these two points would swap if
    // it were upside down.
    EXPECT_THAT(ColorAt(shot, {0, 0.1f, 7.3f}), IsNear(Rgb(Color::FromHex(0x00D900)), 0.03));
    EXPECT_THAT(ColorAt(shot, {0, 0.1f, 0.75f}), IsNear(Rgb(Color::FromHex(0x00A800)), 0.03));
    // Just inside the corner the picture is transparent, so the floor must show.
    EXPECT_THAT(ColorAt(shot, {1.95f, 0.1f, 0.1f}), IsNear(ColorAt(shot, {-4, 0, 0}), 0.03));
}

TEST_F(DisplayTest, SavesARequestedScreenshotAndReportsOneThatCannotBeWritten) {
    // This only files a request; the picture is written by the next Draw.
    Graphics::CaptureScreenshot(saveFolder.Path() / "shot.png");
    display.Draw();
    EXPECT_TRUE(std::filesystem::exists(saveFolder.Path() / "shot.png"));
    Graphics::CaptureScreenshot(saveFolder.Path() / "missing/shot.png");
    display.Draw();
    // A second draw shows that the failed request is dropped and not tried again, which would
    // report a second fault.
    display.Draw();
    EXPECT_EQ(TakeFaults(), 1);
}

class WindowTest : public Testing::HostTest {
protected:
    // Creating a Display changes the static screen size, which would otherwise carry over into
    // later tests.
    ~WindowTest() override { Screen::SetSize(Screen::DefaultSize); }
};

TEST_F(WindowTest, KeepsThePicturePortraitBetweenBars) {
    EXPECT_EQ(Display::ScreenSizeFor({540, 960}), Int2(540, 960));
    // The height is at most 7/3 of the width: 90 * 7 / 3 = 210. In the other direction the width
    // is at most 3/4 of the height, so the 800 by 400 window below gets a picture of 300 by 400.
    EXPECT_EQ(Display::ScreenSizeFor({90, 960}), Int2(90, 210));

    Display display({.title = "test", .size = {800, 400}, .isVisible = false});
    EXPECT_EQ(Screen::Size(), Int2(300, 400));
    // The bars take (800 - 300) / 2 = 250 on each side, so x = 250 becomes 0. Window y runs
    // downwards and screen y upwards: 400 - 100 = 300.
    EXPECT_THAT(display.WindowToScreen({250, 100}), IsNear(Vec2(0, 300), 0.01));

    Spawn("Camera: {backgroundColor: FF0000}");
    display.Draw();
    EXPECT_EQ(Rgb(display.Read().At({0, 0})), Vec3(1, 0, 0));
    EXPECT_EQ(Rgb(display.Read().At({299, 399})), Vec3(1, 0, 0));
}

TEST_F(WindowTest, DoesNotRunUnseen) {
    // This video driver shows nothing, and a display that was not asked to be hidden must refuse
    // to start on it.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_THAT([] { Display({.title = "test"}); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("no display")));
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace Host
