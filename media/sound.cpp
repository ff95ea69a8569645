/*
 * Sets up Allegro audio: a voice fed by a main mixer, with an effects mixer and a music mixer
 * attached beneath it and reached through the `mixers` map by key. mixerVolumes keeps each key's
 * volume. Each sample is loaded by name at install time, and any failure during install ends the
 * program through fatalError. shutdownSound stops the sample update thread, then destroys
 * instances and samples; an exit handler repeats this after retiring the music streams, so it runs
 * before Allegro's own exit cleanup frees the audio objects.
 */
#include "media/sound.h"

#include <allegro5/allegro_acodec.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "frame/log.h"
#include "frame/fatal_error.h"
#include "frame/game_files.h"
#include "media/ogg_music.h"
#include "media/sample_update_thread.h"
#include "media/sound_instances.h"

ALLEGRO_VOICE* soundVoice = nullptr;
ALLEGRO_MIXER* mainMixer = nullptr;
std::map<int, ALLEGRO_MIXER*> mixers;
std::map<int, int> mixerVolumes;
std::array<ALLEGRO_SAMPLE*, soundCount> samples{};
std::vector<std::string> gameMusicTracks;

namespace {

// The voice and every mixer run at this one rate.
constexpr unsigned int mixFrequency = 44100;

// What the player is told when no sound can be played at all.
const char* const noSoundDevice =
    "No sound device or sound server could be opened, and Tamwick needs one to run";

ALLEGRO_MIXER* createMixer()
{
    // Mixers work in 32-bit float, stereo; the voice they feed takes 16-bit integers.
    return al_create_mixer(mixFrequency, ALLEGRO_AUDIO_DEPTH_FLOAT32, ALLEGRO_CHANNEL_CONF_2);
}

void loadSamples()
{
    for (int id = 0; id < soundCount; ++id) {
        // A sound named x is read from newSound/x.wav, relative to the working folder.
        std::string path = "newSound/" + soundNames[id] + ".wav";
        std::error_code error;
        // The error_code form makes a filesystem error count as a missing file instead of
        // throwing.
        if (!std::filesystem::exists(path, error))
            fatalError("File not found: " + path + inWorkingFolder());
        samples[id] = al_load_sample(path.c_str());
        if (!samples[id])
            fatalError("Error loading " + path + inWorkingFolder());
    }
}

void destroySamples()
{
    for (ALLEGRO_SAMPLE*& sample : samples) {
        // Once the audio addon has shut down it has already freed every sample.
        if (sample && al_is_audio_installed())
            al_destroy_sample(sample);
        // Nulled in every case, so a second call, or a later shutdown, destroys nothing twice.
        sample = nullptr;
    }
}

// Allegro uninstalls itself at exit, freeing every audio object; the update
// thread must be gone and the music fades must let go of their streams before
// then. Exit handlers run in reverse order, so one registered after Allegro's
// runs first.
void shutdownSoundAtExit()
{
    retireMusicStreams();
    shutdownSound();
}

}

void installSound(int effectsVolume, int musicVolume)
{
    log("Installing sound\n");
    if (!al_install_audio())
        fatalError(std::string("Error initialising sound system\n") + noSoundDevice);
    if (!al_init_acodec_addon())
        fatalError("Error initialising audio codecs");

    soundVoice = al_create_voice(mixFrequency, ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2);
    if (!soundVoice)
        fatalError(std::string("al_create_voice failed\n") + noSoundDevice);
    // The chain is built from the top down: the voice, then the main mixer attached to it, then
    // the two sub-mixers attached to the main mixer.
    mainMixer = createMixer();
    if (!mainMixer)
        fatalError("al_create_mixer failed");
    if (!al_attach_mixer_to_voice(mainMixer, soundVoice))
        fatalError("al_attach_mixer_to_voice failed");

    mixers[effectsMixerKey] = createMixer();
    mixers[musicMixerKey] = createMixer();
    if (!mixers[effectsMixerKey] || !mixers[musicMixerKey])
        fatalError("al_create_mixer failed");
    if (!al_attach_mixer_to_mixer(mixers[effectsMixerKey], mainMixer))
        fatalError("al_attach_mixer_to_mixer (sfxMixer) failed");
    if (!al_attach_mixer_to_mixer(mixers[musicMixerKey], mainMixer))
        fatalError("al_attach_mixer_to_mixer (musicMixer) failed");

    // The volumes are set once the mixers exist, so each gain takes effect at once.
    setMixerVolume(effectsMixerKey, effectsVolume);
    setMixerVolume(musicMixerKey, musicVolume);

    gameMusicTracks = {"music/Breakdown.ogg", "music/If Not Now When.ogg"};

    loadSamples();

    // The update thread starts only after every sample has loaded.
    startSampleThread();
    // installSound may run more than once; the static flag lets only one exit handler be
    // registered.
    static bool exitHandlerRegistered = false;
    if (!exitHandlerRegistered) {
        std::atexit(shutdownSoundAtExit);
        exitHandlerRegistered = true;
    }
}

void shutdownSound()
{
    // The update thread is stopped first, so nothing it may use is freed while it runs.
    stopSampleThread();
    destroyAllInstances();
    destroySamples();
}

void setMixerVolume(int mixerKey, int volume)
{
    // Stored even when no mixer exists for the key, so getMixerVolume still reports it.
    mixerVolumes[mixerKey] = volume;
    if (ALLEGRO_MIXER* mixer = getMixer(mixerKey))
        al_set_mixer_gain(mixer, float(volume) / 100.0f);
}

int getMixerVolume(int mixerKey)
{
    auto it = mixerVolumes.find(mixerKey);
    // A key with no stored volume reads as 0.
    return it == mixerVolumes.end() ? 0 : it->second;
}

ALLEGRO_MIXER* getMixer(int mixerKey)
{
    auto it = mixers.find(mixerKey);
    // An unknown key gives nullptr, which setMixerVolume treats as "no gain to set".
    return it == mixers.end() ? nullptr : it->second;
}
