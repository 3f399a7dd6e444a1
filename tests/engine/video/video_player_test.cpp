/*
 * Plays a video through the stepped engine clock and checks when it ends, which picture it shows
 * and what is refused. The expected length is read from the stream itself, so the timing test does
 * not depend on a fixed duration.
 */
#include "engine/video/video_player.h"

#include "engine/core/failures.h"
#include "engine/core/time.h"
#include "engine/platform/assets.h"
#include "engine/scene/node.h"
#include "engine/video/theora_stream.h"
#include "support/engine_test.h"

namespace {

constexpr const char* Splash = "video/splash.ogv";

class VideoPlayerTest : public EngineTest {
protected:
    static VideoPlayer& Play(std::string video) {
        VideoPlayer& player = Node::Create("Video").Add<VideoPlayer>();
        player.video = std::move(video);
        player.Play();
        return player;
    }
};

TEST_F(VideoPlayerTest, EndsOnceAfterItsLengthInUnscaledTime) {
    const float length = TheoraStream::Open(Assets::Read(Splash))->Seconds();
    int ends = 0;
    // With the time scale at zero, the end can be reached only by a player that counts unscaled
    // time.
    Time::SetScale(0);
    VideoPlayer& player = Play(Splash);
    player.onEnded.Add({Owner::Process(), [&] { ++ends; }});

    StepSeconds(length - 0.05f);
    EXPECT_TRUE(player.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(player.IsPlaying());
    Step(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ShowsTheSamePictureHoweverSeldomItIsAsked) {
    VideoPlayer& watched = Play(Splash);
    VideoPlayer& unwatched = Play(Splash);
    const Bitmap first = watched.Picture()->Pixels();
    // One player is asked for its picture every five steps, the other not until step 50, yet both
    // must arrive at the same frame.
    for (int i = 0; i < 10; ++i) {
        Step(5);
        watched.Picture();
    }
    EXPECT_TRUE(watched.Picture()->Pixels().bytes == unwatched.Picture()->Pixels().bytes);
    EXPECT_FALSE(watched.Picture()->Pixels().bytes == first.bytes);

    // Theora is lossy, so the corner colour is compared with a tolerance.
    const Color backdrop = Color::Hex(0x2b2d52);
    EXPECT_NEAR(first.At(0, 0).r, backdrop.r, 0.02f);
    EXPECT_NEAR(first.At(0, 0).g, backdrop.g, 0.02f);
    EXPECT_NEAR(first.At(0, 0).b, backdrop.b, 0.02f);
}

TEST_F(VideoPlayerTest, RefusesWhatIsNoVideo) {
    // A player throws, while opening a stream directly gives a false result, as for the file cut
    // to 200 bytes.
    EXPECT_THROW(Play("standins/avatar.png"), FatalError);
    EXPECT_FALSE(TheoraStream::Open(""));
    EXPECT_FALSE(TheoraStream::Open(Assets::Read(Splash).substr(0, 200)));
}

}  // namespace
