/*
 * Renders small scenes and compares single pixels, shades or draw calls with what geometry
 * predicts. The Picture fixture sets a 200 by 200 screen and a camera at z -10 on a white
 * background. Shoot takes a screenshot, and At and AtPixel read from the latest one, so a changed
 * scene must be shot again before it is checked. Overlays are drawn by a callback that fills a
 * DrawList in screen coordinates.
 */
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/rendering.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/window.h"
#include "engine/slicing/outline_renderer.h"
#include "support/engine_test.h"

namespace {

constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

Node& NodeAt(Vec3 position) {
    Node& node = Node::Create("Thing");
    node.SetPosition(position);
    return node;
}

MeshRenderer& Square(Vec3 position, Material material, float side = 2) {
    return NodeAt(position).Add<MeshRenderer>(Meshes::Quad(Vec2(side)), material);
}

Sprite RedOverBlue() {
    // Red fills the top quarter and blue the rest, so a picture that is upside down or wrongly
    // offset shows at once. The border keeps 16 units at the top and bottom unstretched when
    // sliced.
    return Sprite::FromSvg(R"(<svg width="64" height="64" data-border="0 16 0 16">
        <rect width="64" height="64" fill="#00f"/><rect width="64" height="16" fill="#f00"/></svg>)");
}

/// Looks at real pixels, drawn through GL.
class Picture : public EngineTest {
protected:
    Picture() {
        Screen::SetSize(200, 200);
        camera->background = Colors::White;
    }

    void Shoot() { shot = Screenshot::Take(); }
    Color AtPixel(Vec2 screen) const {
        // Screen positions count from the bottom and bitmap rows from the top: y 0 is row 199.
        return shot.pixels.At(static_cast<int>(screen.x),
                              shot.pixels.height - 1 - static_cast<int>(screen.y));
    }
    Color At(Vec3 world) const { return AtPixel(camera->WorldToScreenPoint(world)); }

    Ref<Camera> camera = NodeAt({0, 0, -10}).Add<Camera>();
    Screenshot::Picture shot;
};

TEST_F(Picture, PaintsBySortingOrderThenDepthAndOnlyWhatTheCameraMaySee) {
    Square({-3, 0, 0}, {.color = Green});
    Square({-3, 0, 1}, {.color = Blue});
    // The blue square is farther away than the green one, so only its sorting order can bring it
    // to the front.
    Square({0, 0, 1}, {.color = Blue}).sortingOrder = 1;
    Square({0, 0, 0}, {.color = Green});
    // Two squares share this place, one hidden by its layer and one disabled; white there shows
    // that neither was drawn.
    Square({3, 0, 0}, {.color = Green}).GetNode().SetLayer(4);
    Square({3, 0, 0}, {.color = Green}).SetEnabled(false);
    camera->layers = LayerMask::Except(4);
    Shoot();
    EXPECT_EQ(At({-3, 0, 0}), Green);
    EXPECT_EQ(At({0, 0, 0}), Blue);
    EXPECT_EQ(At({3, 0, 0}), Colors::White);
}

TEST_F(Picture, CameraConversionsAgreeWithWhatIsDrawn) {
    camera->GetNode().SetRotation(FromEuler({10, -15, 20}));
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        // The third number is a depth. Converting back must return it too, and the ray through the
        // same pixel must pass through the same point.
        const Vec3 world = camera->ScreenToWorldPoint({40, 150, 12});
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(world), Vec3(40, 150, 12)), 1e-3f);
        const Ray ray = camera->ScreenPointToRay({40, 150});
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 1e-3f);

        MeshRenderer& mark = Square(world, {.color = Blue}, 0.4f);
        Shoot();
        EXPECT_EQ(AtPixel({40, 150}), Blue);
        // Otherwise the mark of the first round could stand in for the one of the second.
        mark.SetEnabled(false);
    }
}

TEST_F(Picture, LitSubMeshesHideEachOtherByDepth) {
    Mesh mesh = Meshes::Box({2, 2, 2});
    Mesh bar = Meshes::Box({6, 1, 1});
    // The empty list shifts the bar's triangles to the second sub-mesh, which takes its material
    // from extraMaterials. The box's front is nearer than the bar's, so the bar shows only where
    // it sticks out at the sides.
    bar.subMeshes.insert(bar.subMeshes.begin(), Mesh::Indices());
    mesh.Append(bar);
    NodeAt({}).Add<MeshRenderer>(mesh, Material{.color = Green, .lit = true}).extraMaterials = {
        {.color = Blue, .lit = true}};
    Shoot();
    EXPECT_GT(At({0, 0, 0}).g, 0.7f);
    EXPECT_LT(At({0, 0, 0}).b, 0.1f);
    EXPECT_GT(At({2, 0, 0}).b, 0.7f);
    EXPECT_LT(At({2, 0, 0}).g, 0.1f);
}

TEST_F(Picture, OutlinesAreSmoothAndInnerEdgesLeaveNoSeam) {
    Square({}, {.color = Colors::Black.WithAlpha(0.5f)}, 6).GetNode().SetAngle(10);
    Shoot();
    int shades = 0;
    for (float y = 60; y < 140; ++y) {
        // This column runs down the middle, where the quad's two triangles meet. Pixels painted
        // twice there would be darker than half, and skipped ones lighter.
        EXPECT_NEAR(AtPixel({100, y}).r, 0.5f, 0.01f);
        // Counts pixels that are neither background nor full colour; a hard, unsmoothed edge would
        // give none.
        for (float x = 0; x < 100; ++x) shades += AtPixel({x, y}).r > 0.55f && AtPixel({x, y}).r < 0.95f;
    }
    EXPECT_GT(shades, 40);
}

TEST_F(Picture, AnOutlineTracesEveryRingOfTheColliderAndFillsNothing) {
    Polygon frame{Polygon::Box({4, 4}).outline, {Polygon::Box({2, 2}).outline}};
    frame.Normalize();
    Node& node = NodeAt({0, 0, 0});
    node.Add<PolygonCollider2D>(frame);
    OutlineRenderer& outline = node.Add<OutlineRenderer>();
    outline.color = Green;
    outline.width = 0.4f;
    Shoot();
    // These points lie 0.1 inside the solid part from the outer ring at 2 and the inner ring at 1.
    // The point at 1.5 below is in the solid part between the rings, which has to stay bare.
    for (const Vec3& inked : {Vec3(1.9f, 0, 0), Vec3(0, -1.9f, 0), Vec3(1.1f, 0, 0), Vec3(0, 1.1f, 0)}) {
        EXPECT_EQ(At(inked), Green) << inked.x << " " << inked.y;
    }
    for (const Vec3& bare : {Vec3(0, 0, 0), Vec3(1.5f, 0, 0), Vec3(2.5f, 0, 0)}) {
        EXPECT_EQ(At(bare), Colors::White) << bare.x << " " << bare.y;
    }
}

TEST_F(Picture, AnOutlineWithoutAColliderDrawsNothing) {
    NodeAt({0, 0, 0}).Add<OutlineRenderer>().color = Green;
    Shoot();
    EXPECT_EQ(At({0, 0, 0}), Colors::White);
}

TEST_F(Picture, ShadowsFallOnlyAtQualityOneAndNotOnNeighbours) {
    Square({-2, 0, 0}, {.color = Green}, 4);
    Square({0, 2, 0}, {.color = Blue}, 4).castsShadow = true;
    Shoot();
    // This point is just below the blue square's lower edge at y 0, on bare background. The one at
    // x -1 is as near to that edge but lies on the green square, which must keep its colour.
    EXPECT_LT(At({1, -0.1f, 0}).r, 0.9f);
    EXPECT_EQ(At({-1, -0.1f, 0}), Green);
    Quality::SetLevel(0);
    Shoot();
    EXPECT_EQ(At({1, -0.1f, 0}), Colors::White);
}

TEST_F(Picture, MaterialsTileMixAndAdd) {
    // The checked point at y -0.25 is 0.375 of the way up the square. Adding 3.5 gives 3.875,
    // which wraps to 0.875 and so falls in the red top quarter.
    Square({-3, 0, 0}, {.sprite = RedOverBlue(), .textureOffset = {0, 3.5f}});
    Square({0, 0, 0}, {.channelColors = {{Colors::Black, Colors::Black, Colors::Black}}})
        .material.SetColor("_ColorR", Green);
    Square({3, 0, 0}, {.color = Blue});
    Square({3, 0, 0}, {.color = Green, .additive = true});
    Shoot();
    EXPECT_EQ(At({-3, -0.25f, 0}), Colors::Red);
    EXPECT_EQ(At({0, 0, 0}), Green);
    // Adding green onto blue keeps both, where ordinary painting would leave green alone.
    EXPECT_EQ(At({3, 0, 0}), (Color{0, 1, 1}));
}

TEST_F(Picture, SlicesAndClipsKeepTheirPlaceAtAMultipleOfTheResolution) {
    Rendering::SetOverlay([sprite = RedOverBlue()](DrawList& list) {
        list.SetClip(Rect{{0, 0}, {50, 200}});
        list.AddSliced({.sprite = sprite}, {{0, 0}, {200, 200}});
    });
    const Bitmap pixels = Screenshot::Take(2).pixels;
    EXPECT_EQ(pixels.width, 400);
    // At twice the resolution the 16-unit border is 32 rows high, so row 31 is still red and row
    // 36 is blue. The clip at x 50 likewise ends at column 100.
    EXPECT_EQ(pixels.At(99, 31), Colors::Red);
    EXPECT_EQ(pixels.At(99, 36), Blue);
    EXPECT_EQ(pixels.At(100, 32), Colors::White);
}

TEST_F(Picture, LeavingOutHiddenAndClearPartsChangesNoPixel) {
    const Sprite holed = Sprite::FromSvg(R"(<svg width="200" height="200">
        <rect x="21" y="37" width="150" height="90" rx="20" fill="#f80"/>
        <circle cx="60" cy="150" r="45" fill="#08f" fill-opacity="0.5"/></svg>)");
    // A material that may tile is always painted whole.
    const auto paint = [&](bool whole) {
        Rendering::SetOverlay([&](DrawList& list) {
            list.AddQuad({.color = Green, .repeat = whole}, {{3.5f, 7}, {190, 180.3f}});
            list.AddQuad({.sprite = holed, .repeat = whole}, {{0, 0}, {200, 200}});
            // The half-clear quads must let what is below them show, so they may not count as
            // hiding anything, while the opaque ones may be trimmed.
            list.AddQuad({.color = Blue.WithAlpha(0.5f), .repeat = whole}, {{90, 0}, {200, 70}});
            list.SetClip(Rect{{0, 0}, {50, 200}});
            list.AddQuad({.color = Colors::Red, .repeat = whole}, {{10, 150}, {200, 200}});
        });
        return Screenshot::Take().pixels.bytes;
    };
    const auto trimmed = paint(false);
    // Parts cut differently may round differently when blended, hence one step of tolerance in
    // each byte.
    EXPECT_TRUE(std::ranges::equal(trimmed, paint(true), [](int a, int b) { return std::abs(a - b) <= 1; }));
}

TEST_F(Picture, WhatLiesBehindAnOpaquePageCostsNothing) {
    Square({}, {.color = Green, .lit = true}, 4);
    Rendering::SetOverlay([](DrawList& list) { list.AddQuad({.color = Blue}, {{0, 0}, {200, 200}}); });
    // The one call is the overlay's quad, which covers the whole screen; the lit square behind it
    // must be left out.
    EXPECT_EQ(Screenshot::Take().drawCalls, 1);
}

TEST_F(Picture, ATargetShowsUprightInTheSameFrameAndCostsNothingWhileHidden) {
    Camera& aside = NodeAt({100, 0, -10}).Add<Camera>();
    aside.targetTexture = Texture::MakeTarget(64, 64);
    Square({100, 3, 0}, {.color = Green}, 4);
    // No sprite shows the target yet, so its camera need not draw at all.
    EXPECT_EQ(Screenshot::Take().drawCalls, 0);
    // The target's camera was made after the main one, yet its picture must be ready within the
    // same shot. Its square lies above the centre, so a flipped target would show green at y -3.
    NodeAt({}).Add<SpriteRenderer>(Sprite(aside.targetTexture), Vec2(10));
    Shoot();
    EXPECT_EQ(At({0, 3, 0}), Green);
    EXPECT_EQ(At({0, -3, 0}), Colors::White);
}

TEST_F(Picture, SpritesTextAndPlainColourShareOneDrawCallEvenAfterTheAtlasHasOverflowed) {
    const TextLayout text("<color=#00f>■</color>红包 Pulp", {.size = 20, .horizontal = HorizontalAlign::Left},
                          {{0, 0}, {200, 40}});
    Sprite passing;
    Rendering::SetOverlay([&, sprite = RedOverBlue()](DrawList& list) {
        list.AddQuad({.sprite = passing}, {{0, 100}, {9, 109}});
        text.Draw(list, {Colors::Black});
        list.AddQuad({.color = Green}, {{100, 100}, {120, 120}});
        list.AddQuad({.sprite = sprite}, {{150, 150}, {190, 190}});
    });
    for (int frame = 0; frame < 70; ++frame) {
        // Each of the first 20 frames brings a new large texture, more than the atlas can hold.
        // The 50 frames after that show that text and sprites stay right once it has overflowed.
        passing = frame < 20 ? Sprite(std::make_shared<Texture>(Bitmap(780, 780))) : Sprite();
        Shoot();
        // Eight pixels right of the first caret lies inside the blue block character, so this
        // catches glyphs that have lost their place in the atlas.
        ASSERT_EQ(AtPixel(text.CaretAt(0).Center() + Vec2(8, 0)), Blue);
        ASSERT_EQ(AtPixel({110, 110}), Green);
        ASSERT_EQ(AtPixel({170, 187}), Colors::Red);
    }
    passing = RedOverBlue();
    EXPECT_EQ(Screenshot::Take().drawCalls, 1);
}

TEST_F(Picture, AStreamedTextureShowsItsNewestPixels) {
    const auto video = std::make_shared<Texture>(Bitmap(4, 4));
    Square({}, {.sprite = Sprite(video)});
    // Shooting first gets the old pixels in use, so the second shot fails if they are kept. The
    // new ones also differ in size from the 4 by 4 before.
    Shoot();
    video->SetPixels(RedOverBlue().TextureAt(1)->Pixels());
    Shoot();
    EXPECT_EQ(At({0, 0.8f, 0}), Colors::Red);
}

TEST_F(Picture, ATrailFollowsItsNodeAndFadesAway) {
    TrailRenderer& trail = NodeAt({-4, 0, 0}).Add<TrailRenderer>();
    trail.material.color = Blue;
    trail.width = 1;
    // The trail has to note its starting point before the node jumps; the blue at the origin lies
    // on the stretch between the two places.
    Step();
    trail.GetNode().SetPosition({4, 0, 0});
    Step();
    Shoot();
    EXPECT_EQ(At({0, 0, 0}), Blue);
    StepSeconds(trail.time + 0.1f);
    Shoot();
    EXPECT_EQ(At({0, 0, 0}), Colors::White);
}

TEST_F(Picture, FramesAreBuiltOnlyForAHostThatPresentsThem) {
    Shoot();
    int builds = 0;
    Rendering::SetOverlay([&](DrawList&) { ++builds; });
    Window& window = *Window::Current();
    // No window has polled for events so far, and the screenshot above must not count as a host,
    // so these frames build nothing.
    Step(3);
    EXPECT_EQ(builds, 0);
    window.PollEvents();
    Step();
    EXPECT_EQ(builds, 1);
    window.Present();
    // Present shows the frame that Step has built and does not build it again.
    EXPECT_EQ(builds, 1);
}

}  // namespace
