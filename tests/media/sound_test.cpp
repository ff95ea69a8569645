/*
 * Tests the game's sound set-up and its effect instances against a real Allegro audio system.
 * installTestSound builds the voice, the main mixer with an effects mixer and a music mixer under
 * it, loads every effect and starts the sample update thread. Each playSound adds an instance to
 * liveInstances for its id; once an id has three, the oldest moves to fadingInstances, where the
 * update thread fades it and frees it when it has finished. The tests read those lists only while
 * holding soundMutex, since the update thread changes them. Death tests check shutdown and install
 * failures in child processes.
 */
#include <allegro5/allegro_audio.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <thread>

#include "audio_test_files.h"
#include "media/sample_update_thread.h"
#include "media/sound.h"
#include "media/sound_instances.h"
#include "support/allegro_environment.h"
#include "support/checks.h"
#include "support/temp_folder.h"
#include "support/working_folder.h"

using namespace std::chrono_literals;

namespace {

// Set, the game is refused every voice (the test program is linked with
// al_create_voice wrapped).
bool refuseVoices = false;

}

// With the link wrapping al_create_voice, every call to it in the program lands in the __wrap_
// function, and the __real_ name reaches Allegro's own.
extern "C" ALLEGRO_VOICE* __real_al_create_voice(unsigned int, ALLEGRO_AUDIO_DEPTH, ALLEGRO_CHANNEL_CONF);
extern "C" ALLEGRO_VOICE* __wrap_al_create_voice(unsigned int frequency, ALLEGRO_AUDIO_DEPTH depth,
                                                 ALLEGRO_CHANNEL_CONF channels)
{
    // A null return is what the game sees when Allegro cannot make a voice.
    return refuseVoices ? nullptr : __real_al_create_voice(frequency, depth, channels);
}

namespace {

ALLEGRO_SAMPLE_INSTANCE* newestInstance(int soundId)
{
    std::lock_guard lock(soundMutex);
    // The back of an id's list is its newest instance; null when the id has none, so callers
    // assert before using it.
    return liveInstances[soundId].empty() ? nullptr : liveInstances[soundId].back().get();
}

class Sound : public testing::Test {
protected:
    // Sound is installed once for the whole suite, and each test starts and ends with no
    // instances, so the counts below begin at zero.
    static void SetUpTestSuite() { installTestSound(); }
    void SetUp() override { destroyAllInstances(); }
    void TearDown() override { destroyAllInstances(); }
};

}

TEST_F(Sound, InstallsTheMixersWithTheirVolumesAndEveryEffect)
{
    ASSERT_TRUE(soundVoice && mainMixer);
    ALLEGRO_MIXER* effects = getMixer(effectsMixerKey);
    ALLEGRO_MIXER* music = getMixer(musicMixerKey);
    ASSERT_TRUE(effects && music && effects != music);
    EXPECT_TRUE(al_get_mixer_attached(mainMixer)); // it has the two mixers under it
    // Effects play at 0.6 of full gain and music at full gain.
    EXPECT_FLOAT_EQ(al_get_mixer_gain(effects), 0.6f);
    EXPECT_FLOAT_EQ(al_get_mixer_gain(music), 1.0f);
    for (int id = 0; id < soundCount; ++id)
        EXPECT_NE(samples[id], nullptr) << soundNames[id];
    EXPECT_TRUE(sampleThread.joinable());
    EXPECT_EQ(gameMusicTracks,
              (std::vector<std::string>{"music/Breakdown.ogg", "music/If Not Now When.ogg"}));
}

TEST_F(Sound, EffectsPlayOnTheEffectsMixerWithTheCallsPanAndSpeed)
{
    // The effect with id 5, used here as a plain number.
    const int fire = 5;
    playSound(fire, 200, 128, 1000);
    ALLEGRO_SAMPLE_INSTANCE* instance = newestInstance(fire);
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(al_get_sample_instance_attached(instance));
    // A volume of 200 out of 255 gives a gain of about 0.784.
    EXPECT_FLOAT_EQ(al_get_sample_instance_gain(instance), 200.0f / 255.0f);
    EXPECT_EQ(al_get_sample_instance_length(instance), al_get_sample_length(samples[fire]));

    // pan, speed -> pan, speed factor; 128 is no panning at all, not the centre.
    const float cases[][4] = {{0, 1000, -1.0f, 1.0f},  {255, 2000, 1.0f, 2.0f},
                              {128, 500, ALLEGRO_AUDIO_PAN_NONE, 0.5f},
                              {127, 1000, -1.0f / 255, 1.0f}, {129, 1000, 3.0f / 255, 1.0f}};
    // Each row holds a pan and a speed, then the expected pan and speed factor. Pan p maps to (2p
    // - 255) / 255: 0 gives -1, 255 gives 1, 127 gives -1/255 and 129 gives 3/255. 128 gives
    // ALLEGRO_AUDIO_PAN_NONE instead of 1/255. The speed factor is the speed over 1000, so 500
    // gives 0.5.
    for (const auto& c : cases) {
        playSound(0, 255, int(c[0]), int(c[1]));
        instance = newestInstance(0);
        ASSERT_NE(instance, nullptr);
        EXPECT_NEAR(al_get_sample_instance_pan(instance), c[2], 1e-5) << c[0];
        EXPECT_NEAR(al_get_sample_instance_speed(instance), c[3], 1e-5) << c[1];
    }
    // The mixers really consume them.
    playSound(longSoundId, 200, 128, 1000);
    ALLEGRO_SAMPLE_INSTANCE* gong = newestInstance(longSoundId);
    // A position past zero shows that the mixers are pulling samples from the instance.
    EXPECT_TRUE(eventually([&] { return al_get_sample_instance_position(gong) > 0; }));
    EXPECT_TRUE(al_get_sample_instance_playing(gong));
}

TEST_F(Sound, AFourthInstancePushesTheOldestAsideToFade)
{
    // Another id's instance shows that the limit of three counts per id.
    playSound(0, 200, 128, 1000);
    ALLEGRO_SAMPLE_INSTANCE* other = newestInstance(0);

    playSound(longSoundId, 200, 128, 1000);
    ALLEGRO_SAMPLE_INSTANCE* oldest = newestInstance(longSoundId);
    // This makes four instances of the long sound, one more than an id may keep live.
    for (int i = 0; i < 3; ++i)
        playSound(longSoundId, 200, 128, 1000);
    {
        std::lock_guard lock(soundMutex);
        // The three newest stay live, and only the first one made has been moved to the fading
        // list.
        ASSERT_EQ(liveInstances[longSoundId].size(), 3u);
        for (const SampleInstance& live : liveInstances[longSoundId])
            EXPECT_NE(live.get(), oldest);
        ASSERT_EQ(fadingInstances.size(), 1u);
        EXPECT_EQ(fadingInstances.begin()->get(), oldest);
        ASSERT_EQ(liveInstances[0].size(), 1u);
        EXPECT_EQ(liveInstances[0].front().get(), other);
    }

    // The update thread fades it towards silence while it plays on.
    EXPECT_TRUE(eventually([&] {
        std::lock_guard lock(soundMutex);
        return al_get_sample_instance_gain(oldest) < 0.01f;
    }));
    std::lock_guard lock(soundMutex);
    // Fading lowers its gain but does not stop it playing.
    EXPECT_TRUE(al_get_sample_instance_playing(oldest));
    // The fade leaves the live instances at their own gain of 200/255.
    for (const SampleInstance& live : liveInstances[longSoundId])
        EXPECT_FLOAT_EQ(al_get_sample_instance_gain(live.get()), 200.0f / 255.0f);
}

TEST_F(Sound, FadingInstancesAreFreedOnceFinishedAndLiveOnesStay)
{
    // Five plays of the short sound push two aside; being short, they finish, so the update thread
    // frees them.
    for (int i = 0; i < 5; ++i)
        playSound(shortSoundId, 200, 128, 1000);
    EXPECT_TRUE(eventually([] {
        std::lock_guard lock(soundMutex);
        return fadingInstances.empty();
    }));
    std::lock_guard lock(soundMutex);
    // Live instances are kept even after they have stopped playing.
    EXPECT_EQ(liveInstances[shortSoundId].size(), 3u);
    EXPECT_FALSE(al_get_sample_instance_playing(liveInstances[shortSoundId].front().get()));
}

TEST_F(Sound, UnknownSoundIdsAreIgnored)
{
    // Ids below zero, one past the last and far out of range create no instance.
    for (int id : {-1, soundCount, 1000})
        playSound(id, 200, 128, 1000);
    std::lock_guard lock(soundMutex);
    for (const auto& live : liveInstances)
        EXPECT_TRUE(live.empty());
    EXPECT_TRUE(fadingInstances.empty());
}

// Each of these runs in a child process of its own.
TEST(SoundDeathTest, ShutdownJoinsTheThreadAndReleasesEverything)
{
    // The threadsafe style runs the child as a fresh run of the test program, because the update
    // thread is running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Shutdown does nothing before install and when run a second time, and after it playSound
    // makes nothing. Exit code 2 reports that some check failed.
    EXPECT_EXIT(
        {
            shutdownSound(); // never installed: nothing to do
            installTestSound();
            for (int i = 0; i < 10; ++i)
                playSound(i % 3, 200, 128, 1000);
            shutdownSound();
            bool ok = !sampleThread.joinable() && fadingInstances.empty();
            for (const auto& live : liveInstances)
                ok = ok && live.empty();
            for (ALLEGRO_SAMPLE* sample : samples)
                ok = ok && sample == nullptr;
            shutdownSound();
            playSound(0, 200, 128, 1000);
            ok = ok && liveInstances[0].empty();
            std::exit(ok ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST(SoundDeathTest, AVoiceThatCannotBeMadeSaysThereIsNoSoundDevice)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without a voice, install exits with code 1 and a message that no sound device could be
    // opened.
    EXPECT_EXIT(
        {
            ensureAllegroSystem();
            refuseVoices = true;
            installSound(60, 100);
        },
        testing::ExitedWithCode(1),
        "al_create_voice failed\nNo sound device or sound server could be opened, and Tamwick needs one to run");
}

TEST(SoundDeathTest, AMissingOrUnreadableEffectIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first pass removes an effect file; the second replaces one with bytes that are not a
    // wave.
    for (bool missing : {true, false}) {
        TempFolder folder;
        // The full set of test audio is written first, so only the one file changed here can fail.
        writeTestAudio(folder.path());
        if (missing)
            std::filesystem::remove(folder.path() / "newSound/Wimbaah.wav");
        else
            writeFile(folder.path() / "newSound/Beat2.wav", "RIFF but not a wave");
        // The message names the folder the sound was looked for in: the dying
        // process's own temporary folder.
        const std::string inFolder = " \\(in [^)]*/tamwick-test-[^/)]+\\)";
        // The child works in the temporary folder, so the message names that folder; the pattern
        // matches any path ending in a folder whose name starts with tamwick-test-.
        EXPECT_EXIT(
            {
                ensureAllegroSystem();
                ScopedWorkingFolder in(folder.path());
                installSound(60, 100);
            },
            testing::ExitedWithCode(1),
            testing::ContainsRegex((missing ? "File not found: newSound/Wimbaah\\.wav"
                                            : "Error loading newSound/Beat2\\.wav") +
                                   inFolder));
    }
}
