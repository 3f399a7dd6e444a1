/*
 * Steps small visual effects through time and compares positions, texture offsets and opacity with
 * values worked out from speed and duration. The effects run on their own once their node is
 * active, so the tests only set fields, advance time and, for the timing meter, click.
 */
#include "game/effects/ambient_effects.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/effects/move_ui.h"
#include "game/effects/tap_timing_handler.h"
#include "support/engine_test.h"

namespace {

using AmbientEffects = EngineTest;

TEST_F(AmbientEffects, ASlideRunsAgainEachTimeItIsEnabled) {
    Node& node = Node::Create("Slider");
    // Inactive from the start, so the slide cannot begin before its movement and duration are set.
    node.SetActive(false);
    MoveUI& slide = node.Add<MoveUI>();
    slide.Movement = {30, -10};
    slide.MovementDuration = 0.2f;
    for (int i = 0; i < 2; ++i) {
        node.SetActive(true);
        StepSeconds(0.3f);
        node.SetActive(false);
    }
    // Each run of 0.3 s outlasts the 0.2 s slide and starts where the last one ended, so two runs
    // add up to twice (30, -10).
    EXPECT_EQ(node.Position(), Vec3(60, -20, 0));
}

TEST_F(AmbientEffects, ATextureScrollsByGameTimeAndAnImageFadesInByFrames) {
    Node& belt = Node::Create("Belt");
    const MeshRenderer& renderer = belt.Add<MeshRenderer>();
    belt.Add<MaterialUVAnimator>().Speed = {0.5f, 0};
    Node& veil = Node::Create("Veil");
    Image& image = veil.Add<Image>(Colors::White.WithAlpha(0.5f));
    veil.Add<OpacityUp>().gradient = image;

    // Doubled time separates the two effects: 30 frames are 1 s of game time, which scrolls by
    // 0.5, while the fade gains 0.01 a frame and reaches 0.3. After 90 frames it has stopped at
    // the image's original alpha of 0.5, give or take one step.
    Time::SetScale(2);
    Step(30);
    EXPECT_NEAR(renderer.material.textureOffset.x, 0.5, 1e-3);
    EXPECT_NEAR(image.color.a, 0.3, 1e-3);
    Step(60);
    EXPECT_NEAR(image.color.a, 0.5, 0.011);
}

TEST_F(AmbientEffects, TheTimingMeterSwingsAboutItsCentreUntilATapSendsItAway) {
    Node& root = Node::Create("Meter");
    UiRect& container = UiRect::Of(root.AddChild("Container")).Place(Anchor::Center, {0, 0}, {300, 40});
    TapTimingHandler& meter = root.Add<TapTimingHandler>();
    meter.TapTimingIndicator =
        UiRect::Of(container.GetNode().AddChild("Indicator")).Place(Anchor::Center, {20, 0}, {8, 40});
    meter.Range = 100;
    meter.Easing = Ease::Linear;
    meter.Transition = {0, -50};
    meter.TransitionDuration = 0.2f;
    meter.TransitionDelay = 0.5f;

    StepSeconds(1);
    // The swing is centred on the indicator's own start, 20, and reaches 100 to either side. After
    // 1 s it is at 120; 0.75 s later it has covered 150 of the 200 back, which is -30.
    EXPECT_NEAR(meter.IndicatorPosition(), 120, 4);
    StepSeconds(0.75f);
    Click({10, 10});
    ASSERT_TRUE(meter.Stopped());
    const float stoppedAt = meter.IndicatorPosition();
    EXPECT_NEAR(stoppedAt, -30, 4);

    // The container waits 0.5 s and then slides for 0.2 s, so it has not moved at 0.4 s and has
    // arrived at 0.8 s.
    StepSeconds(0.4f);
    EXPECT_EQ(container.AnchoredPosition(), Vec2(0));
    StepSeconds(0.4f);
    EXPECT_EQ(container.AnchoredPosition(), Vec2(0, -50));
    EXPECT_EQ(meter.IndicatorPosition(), stoppedAt);
}

}  // namespace
