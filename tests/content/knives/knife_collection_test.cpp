/*
 * Checks that the knives are drawn large and whole, and that faulty knife files are reported by
 * field. The picture test finds the box around a knife's pixels, first in its own image and then
 * in a screenshot of the preview, and holds both boxes to the same limits. The fault test parses
 * small JSON texts with one error in each and expects the exception's message to contain the path
 * of the field.
 */
#include "content/knives/knife_collection.h"

#include <gmock/gmock.h>

#include "content/knives/knife_preview.h"
#include "engine/core/failures.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// The box around the pixels that `isKnife` accepts, in fractions of the picture.
Rect Extent(const Bitmap& picture, const std::function<bool(Color)>& isKnife) {
    // Starts inside out, so the first accepted pixel sets both corners. If no pixel is accepted,
    // the width and height stay at -1 and the size check fails.
    Rect extent{Vec2(1), Vec2(0)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Dividing by the size less one puts the last pixel at exactly 1: in a picture 101
            // wide, x = 50 gives 0.5 and x = 100 gives 1. The picture must be more than one pixel
            // wide and high.
            const Vec2 point = Vec2(x, y) / Vec2(picture.width - 1, picture.height - 1);
            if (isKnife(picture.At(x, y)))
                extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
        }
    }
    return extent;
}

// The longer side has to span over 0.6 of the picture. A box that reaches 0 or 1 touches the
// border, which counts as being cut off.
void ExpectLargeAndUncut(const Rect& extent) {
    EXPECT_GT(std::max(extent.Width(), extent.Height()), 0.6f);
    EXPECT_GT(std::min(extent.min.x, extent.min.y), 0);
    EXPECT_LT(std::max(extent.max.x, extent.max.y), 1);
}

using KnifeContent = EngineTest;

TEST_F(KnifeContent, EveryKnifeFillsItsPictureAndItsPreviewAndIsDrawnNowhereElse) {
    Screen::SetSize(520, 1280);
    Node& world = Node::Create("Camera");
    world.SetPosition({0, 0, -10});
    // Any pixel that is not black counts as knife in the screenshot. This camera would also widen
    // the box if it drew the preview's stage.
    world.Add<Camera>().background = Colors::Black;
    const KnifePreview preview = AddKnifePreview(Node::Create("Stage"));
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    // The glow is hidden because its pixels would be counted as part of the knife.
    ShowKnifePreview(canvas, preview, {0, 0}).Find("Glow")->SetActive(false);
    const auto drawn = [] {
        return Extent(Screenshot::Take().pixels, [](Color color) { return color != Colors::Black; });
    };

    // Guards the loop below, which would pass without checking anything if the collection were
    // empty.
    ASSERT_GE(KnifeCollection().Knives.size(), 9);
    for (const KnifeData& knife : KnifeCollection().Knives) {
        SCOPED_TRACE(knife.Name());
        ExpectLargeAndUncut(
            Extent(knife.Image.TextureAt(1)->Pixels(), [](Color color) { return color.a > 0; }));
        knife.PlaceInPreview(*preview.holder);
        Step();
        // The preview is judged as a centred square as wide as the screen. Heights are therefore
        // stretched about the middle by 1280 / 520, about 2.46: a fraction of 0.6 becomes 0.1 *
        // 2.46 + 0.5 = 0.746.
        const Vec2 toSquare(1, 1280.0f / 520);
        const Rect extent = drawn();
        ExpectLargeAndUncut({(extent.min - 0.5f) * toSquare + 0.5f, (extent.max - 0.5f) * toSquare + 0.5f});
    }
    canvas.SetActive(false);
    // The last knife still stands on the stage, so zero draw calls show that it is not rendered
    // while the canvas is hidden.
    EXPECT_EQ(Screenshot::Take().drawCalls, 0);
}

TEST_F(KnifeContent, AFaultNamesItsField) {
    // The faults are three colors for this outline, a depth of zero, and an outline whose first
    // and third edges cross.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"outline": [0, 0, 9], "colors": ["#fff", "#fff", "#fff"], "depth": 9})", "parts[0].colors"},
        {R"({"outline": [0, 0, 9], "colors": ["#fff"], "depth": 0})", "parts[0].depth"},
        {R"({"outline": "M0 0 L9 9 L9 0 L0 7 Z", "colors": ["#fff"], "depth": 9})", "parts[0].outline"},
    };
    for (const auto& [part, field] : cases) {
        const JsonField file = JsonField::Parse(std::string(R"({"parts": [)") + part + "]}", "test.json");
        EXPECT_THAT([&] { ReadKnife("test", file); }, ThrowsMessage<FatalError>(HasSubstr(field)));
    }
    const JsonField twice = JsonField::Parse(R"({"knives": ["axe", "axe"]})", "test.json");
    // The second of the two equal names is the one reported, hence index 1.
    EXPECT_THAT([&] { ReadKnifeCollection(twice); }, ThrowsMessage<FatalError>(HasSubstr("knives[1]")));
}

}  // namespace
