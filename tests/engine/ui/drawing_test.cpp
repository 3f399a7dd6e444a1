/*
 * Renders interface scenes to a picture and reads the red channel at chosen screen points. A black
 * camera background makes unpainted points read 0, while white boxes read 1, or less when faded.
 * Each check reads the last picture taken, so a test must take a new one after changing the scene.
 */
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/label.h"
#include "engine/ui/visibility_group.h"
#include "ui_test.h"

namespace {

class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() { Node::Create("Camera").Add<Camera>().background = Colors::Black; }

    /// The red of the last picture at a screen point.
    float RedAt(int x, int y) const { return picture.pixels.At(x, picture.pixels.height - 1 - y).r; }

    Screenshot::Picture picture;
};

}  // namespace

TEST_F(UiDrawingTest, FillsCoverTheirShareOfTheImage) {
    const struct {
        FillMethod method;
        /// Whether the top right, bottom right, bottom left and top left quarters are painted.
        std::array<float, 4> painted;
    } cases[] = {
        {FillMethod::FromLeft, {0, 0, 1, 1}},   {FillMethod::FromRight, {1, 1, 0, 0}},
        {FillMethod::FromBottom, {0, 1, 1, 0}}, {FillMethod::FromTop, {1, 0, 0, 1}},
        {FillMethod::Clockwise, {1, 1, 0, 0}},  {FillMethod::Anticlockwise, {0, 0, 1, 1}},
    };
    Image& image = *Box(canvas, "Image", {0, 0}, {100, 100}).Get<Image>();
    image.SetFillAmount(0.5f);
    for (const auto& [method, painted] : cases) {
        image.fillMethod = method;
        picture = Screenshot::Take();
        EXPECT_EQ((std::array{RedAt(90, 90), RedAt(90, 10), RedAt(10, 10), RedAt(10, 90)}), painted);
    }
}

TEST_F(UiDrawingTest, GroupsFadeAndClippedRowsShareTheirDrawCalls) {
    Node& window = canvas.AddChild("Window");
    window.Add<ClipArea>().GetRect().Place(Anchor::BottomLeft, {0, 110}, {300, 400});
    window.Add<VisibilityGroup>().SetAlpha(0.5f);
    // The rows run from 20 below the window's lower edge to far above its top. Rows therefore
    // cross both edges, at y = 110 and 510, and the points 5 pixels outside would be painted
    // without clipping.
    for (int i = -1; i < 20; ++i) {
        Box(window, "Row", {0, 40 * i + 20}, {300, 40}).AddChild("Text").Add<Label>("第一行 row", 20);
    }
    picture = Screenshot::Take();
    EXPECT_NEAR(RedAt(5, 115), 0.5f, 0.01f);
    EXPECT_EQ(RedAt(5, 105), 0);
    EXPECT_EQ(RedAt(5, 515), 0);
    EXPECT_LE(picture.drawCalls, 2);
}

TEST_F(UiDrawingTest, APressedButtonLooksSmallerButKeepsItsHitArea) {
    CountingButton(canvas, {100, 100}, {400, 100});
    Press({103, 150});
    StepSeconds(0.2f);
    picture = Screenshot::Take();
    // The button spans x 100 to 500. Shrinking about its middle uncovers x = 103 but not 115, yet
    // the release at 103 still has to click.
    EXPECT_EQ(RedAt(103, 150), 0);
    EXPECT_GT(RedAt(115, 150), 0.8f);

    Release();
    StepSeconds(0.2f);
    picture = Screenshot::Take();
    EXPECT_EQ(RedAt(103, 150), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDrawingTest, AWorldCanvasIsDrawnByTheCameraBehindTheOverlays) {
    Node& sign = Node::Create("Sign");
    sign.Add<Canvas>(CanvasMode::World).sortingOrder = 50;
    sign.SetLocalScale(0.02f);
    sign.SetPosition({0, 0, 10});
    Box(sign, "Face", {0, 0}, {100, 100});
    Box(canvas, "Cover", {360, 0}, {360, 1280}).Get<Image>()->color = Colors::Black;
    picture = Screenshot::Take();
    // The face is centred on x = 360, so 420 mirrors 300 and would show it too. The overlay hides
    // it there despite the sign's sorting order of 50.
    EXPECT_EQ(RedAt(300, 640), 1);
    EXPECT_EQ(RedAt(420, 640), 0);
    EXPECT_EQ(RedAt(200, 640), 0);
}
