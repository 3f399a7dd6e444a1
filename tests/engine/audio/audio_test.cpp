/*
 * Checks clips and sources by their positions and counts, and in one test by the state of an
 * OpenAL source. The fixture gives a speaker a silent clip of one second, so elapsed time times
 * pitch translates directly into a position. Most tests need no output device; the last one starts
 * the audio on a null driver and queries OpenAL itself.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace {

// Takes the first bytes of the number as they lie in memory. WAV fields are little-endian, so this
// relies on a little-endian machine, and count may be at most 4.
std::string Bytes(std::uint32_t number, int count) {
    return {reinterpret_cast<const char*>(&number), static_cast<std::size_t>(count)};
}

// Builds a mono PCM file at 8000 samples a second. One second at 16 bits gives 8000 * 16 / 8 =
// 16000 bytes of data, and the RIFF size adds the 36 header bytes that follow it.
std::string SilentWav(int seconds, int bits = 16) {
    constexpr int rate = 8000;
    const int size = seconds * rate * bits / 8;
    return "RIFF" + Bytes(36 + size, 4) + "WAVEfmt " + Bytes(16, 4) + Bytes(1, 2) + Bytes(1, 2) +
           Bytes(rate, 4) + Bytes(rate * bits / 8, 4) + Bytes(bits / 8, 2) + Bytes(bits, 2) + "data" +
           Bytes(size, 4) + std::string(size, '\0');
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { source->clip = second; }

    AudioClip second = AudioClip::FromWav(SilentWav(1));
    Ref<AudioSource> source = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, OnlySixteenBitWavFilesAreSounds) {
    EXPECT_EQ(second.Length(), 1);
    // The rejected inputs are no bytes at all, a header that breaks off, 8-bit samples, and a file
    // without samples.
    for (const std::string& bytes : {std::string(), std::string("RIFF"), SilentWav(1, 8), SilentWav(0)}) {
        EXPECT_FALSE(AudioClip::FromWav(bytes));
    }
}

TEST_F(AudioTest, ALoopFollowsItsPitchAndThePauseButNotTheTimeScale) {
    Time::SetScale(0);
    source->loop = true;
    source->pitch = 2;
    source->Play();
    Step();
    StepSeconds(0.6f);
    // At pitch 2, 0.6 seconds play 1.2 seconds of sound, which wraps round to 0.2. The time scale
    // of zero has no effect on this.
    EXPECT_NEAR(source->Position(), 0.2f, 1e-3);

    Audio::SetPaused(true);
    // The application is paused and resumed while the audio is paused on its own account. Resuming
    // must not lift that other pause.
    engine->NotifyPause(true);
    engine->NotifyPause(false);
    StepSeconds(0.1f);
    EXPECT_NEAR(source->Position(), 0.2f, 1e-3);

    Audio::SetPaused(false);
    source->loop = false;
    // From 0.2 the remaining 0.8 takes 0.4 seconds at pitch 2, so without the loop the clip has
    // ended by now.
    StepSeconds(0.5f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndKeepTheirPitch) {
    source->PlayOneShot(second);
    source->pitch = 4;
    source->PlayOneShot(second);
    EXPECT_FALSE(source->IsPlaying());
    StepSeconds(0.5f);
    // The second shot plays at pitch 4 and is over after 0.25 seconds. The first keeps the pitch
    // it started with and lasts the full second; had it followed the change, none would be left.
    EXPECT_EQ(source->OneShotCount(), 1);
}

TEST_F(AudioTest, AHiddenSourceIsSilentAndStartsAfreshWhenShown) {
    source->playOnEnable = true;
    source->Play();
    source->PlayOneShot(second);
    Step(10);
    source->GetNode().SetActive(false);
    // A one-shot on a hidden source must be dropped, not kept until the source is shown again.
    source->PlayOneShot(second);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);

    source->GetNode().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);
}

TEST_F(AudioTest, TheDeviceFollowsTheMixerThePauseAndTheStop) {
    // Must be set before the audio starts, because OpenAL Soft reads it when it loads its drivers.
    // The null driver works without sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Audio::Start(true);
    ASSERT_TRUE(alcGetCurrentContext());
    source->loop = true;
    source->volume = 0.5f;
    source->mixerGain = "Motor";
    Audio::SetGain("Motor", -20);
    source->Play();
    Step();

    // The test relies on the first source that OpenAL hands out having the name 1.
    constexpr ALuint firstChannel = 1;
    const auto state = [] {
        ALint value = 0;
        alGetSourcei(firstChannel, AL_SOURCE_STATE, &value);
        return value;
    };
    float gain = 0;
    alGetSourcef(firstChannel, AL_GAIN, &gain);
    // A gain of -20 decibels is a factor of 0.1, and with the volume of 0.5 that makes 0.05.
    EXPECT_FLOAT_EQ(gain, 0.05f);
    EXPECT_EQ(state(), AL_PLAYING);

    engine->NotifyPause(true);
    EXPECT_EQ(state(), AL_PAUSED);

    source->GetNode().Destroy();
    Step();
    EXPECT_FALSE(alIsSource(firstChannel));
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace
