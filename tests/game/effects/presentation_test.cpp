/*
 * Runs the real level and checks its quality setting, camera framing, top panel placement and
 * sound. Tests that depend on saved data or screen size set them before Start, since the level
 * reads them as it comes up. Some start the level again to see what carries over.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/ui/ui_rect.h"
#include "game/effects/audio_player_manager.h"
#include "game/effects/camera_fov_adjuster.h"
#include "game/support/level_test.h"

namespace {

using Presentation = LevelTest;

TEST_F(Presentation, OnlyASlowFirstLevelLowersTheQualityAndThatLasts) {
    const auto crawl = [&](int frames) {
        // Every frame lasts 0.2 s, which is 5 frames a second.
        for (int i = 0; i < frames; ++i) engine->RunFrame(0.2f);
    };
    save->SetValue(lastLoadedLevelKey, 1);
    Start();
    crawl(50);
    EXPECT_EQ(Quality::Level(), 1);

    save->SetValue(lastLoadedLevelKey, 0);
    Start();
    // 29 slow frames are not yet enough; the drop has to come within the next five.
    crawl(29);
    EXPECT_EQ(Quality::Level(), 1);
    crawl(5);
    // The fallback of 1 would show if nothing had been stored, so 0 proves that the lowered level
    // was saved.
    EXPECT_EQ(Prefs::GetInt("QUALITYLEVEL", 1), 0);
    Start();
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_NEAR(Time::FixedStep(), 1.0 / 30, 1e-5);
}

TEST_F(Presentation, AScreenTwiceAsTallAsWideIsNarrowAndBothCamerasStillAgree) {
    // At a width of 1080, 2160 is exactly twice as tall and already counts as narrow, while 2159
    // does not.
    for (const auto& [height, size] : {std::pair{2159, 9.3f}, {2160, 11.6f}}) {
        Screen::SetSize(1080, height);
        Start();
        EXPECT_EQ(Camera::Main()->orthographicSize, size);
        const Vec2 drawn = FindNode("RenderCam")->Get<Camera>()->WorldToScreenPoint({4, 6, 0});
        EXPECT_LT(glm::distance(drawn, OnScreen({4, 6})), 4);
    }
}

TEST_F(Presentation, TheTopPanelIsPlacedFromWhereItStoodWhenTheCamerasWereLastEnabled) {
    Start();
    CameraFOVAdjuster& cameras = *Find<CameraFOVAdjuster>();
    UiRect& panel = *cameras.TopPanel;
    const Vec2 moved = panel.AnchoredPosition() + Vec2(0, 100);
    cameras.GetNode().SetActive(false);
    // Moved while the cameras are inactive, so enabling them has to take this place as the new
    // base. Both modes start from that base, which is why switching back restores it exactly.
    panel.SetAnchoredPosition(moved);
    cameras.GetNode().SetActive(true);
    cameras.SetNarrowMode();
    EXPECT_EQ(panel.AnchoredPosition(), moved - Vec2(0, cameras.IPhoneXUIOffset));
    cameras.SetNormalMode();
    EXPECT_EQ(panel.AnchoredPosition(), moved);
}

TEST_F(Presentation, TheBlenderRoarsInPulsesAndNothingSoundsWithAudioOff) {
    Start();
    AudioPlayerManager& audio = *Find<AudioPlayerManager>();
    audio.StartBlenderSlicing();
    StepSeconds(0.2f);
    EXPECT_EQ(Audio::Gain(AudioPlayerManager::BlenderGain), 0);
    // The same call leads to full gain the first time and to silence at -80 the next.
    audio.StartBlenderSlicing();
    StepSeconds(0.2f);
    EXPECT_EQ(Audio::Gain(AudioPlayerManager::BlenderGain), -80);

    audio.EnableDisableAudio(false);
    // This is a copy of the generator. If any of the calls below drew a random number, the shared
    // one would run ahead and the two values would differ.
    RandomSource untouched = Random();
    audio.StartBlenderSlicing();
    audio.PlayKnifeSwing();
    audio.PlaySplash();
    audio.PlayStarSound(1);
    EXPECT_EQ(Random().Value(), untouched.Value());
    Step(3);
    EXPECT_EQ(Audio::Gain(AudioPlayerManager::BlenderGain), -80);
    EXPECT_EQ(audio.GetNode().Get<AudioSource>()->OneShotCount(), 0);
    EXPECT_FALSE(FindNode("BlenderIdle"));
}

TEST_F(Presentation, ABlendingSplashOutOfStepWithTheLoopIsDropped) {
    Start();
    AudioPlayerManager& audio = *Find<AudioPlayerManager>();
    for (const auto& [time, shots] : {std::pair{0.45f, 0}, {0.92f, 1}}) {
        // Waits until the loop is within 0.02 of the wanted phase. The splash asked for at 0.45 is
        // dropped and the one at 0.92 plays.
        StepUntil([&, time = time] { return std::abs(audio.GetNormalizedBlenderTime() - time) < 0.02f; });
        audio.PlayBlendingSplash();
        StepSeconds(0.25f);
        EXPECT_EQ(audio.GetNode().Get<AudioSource>()->OneShotCount(), shots) << time;
    }
}

}  // namespace
