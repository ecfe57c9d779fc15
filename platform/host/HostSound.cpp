/*
 * Turns tones into square-wave samples and queues them on an SDL audio device opened at the first
 * tone played, or writes them to standard error when logging is on. Logging returns before the
 * device is touched, so it must be set before the first play to keep audio closed.
 */
#include "platform/host/HostSound.h"

#include "platform/bios/Bios.h"
#include "platform/host/HostMachine.h"
#include "platform/host/HostSoundState.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
constexpr int sampleRate = 22050;
constexpr std::int16_t amplitude = 2500;

// The speaker of the machine the program's top made.
HostSoundState& state() {
    return HostMachine::installed().sound();
}

// Opens the audio device on first use; without one the speaker stays mute.
bool openDevice() {
    HostSoundState& s = state();
    if (s.tried) return s.device != 0;
    // Set before the attempt, so a failure is remembered and later tones don't try again.
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    // No callback is given, so samples are queued by play; allowing no changes makes SDL convert
    // from this format if the hardware differs.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    // SDL opens devices paused.
    if (s.device) SDL_PauseAudioDevice(s.device, 0);
    return s.device != 0;
}

void appendTone(std::vector<std::int16_t>& samples, const Tone& tone) {
    if (tone.milliseconds <= 0) return;
    long count = static_cast<long>(tone.milliseconds) * sampleRate / 1000;
    for (long i = 0; i < count; ++i) {
        // Even half-waves are high: at 1000 Hz samples 0 to 11 are high and 12 to 22 low. A
        // frequency of 0 or less gives silence of the same length.
        bool high = tone.frequency > 0 && (i * 2 * tone.frequency / sampleRate) % 2 == 0;
        samples.push_back(tone.frequency > 0 ? (high ? amplitude : -amplitude) : 0);
    }
}
} // namespace

void HostSound::setLogging(bool logging) {
    state().logging = logging;
}

void HostSound::play(const Tone* tones, int count) {
    if (state().logging) {
        for (int i = 0; i < count; ++i)
            std::fprintf(stderr, "tone %d %d\n", tones[i].frequency, tones[i].milliseconds);
        std::fflush(stderr);
        return;
    }
    if (!openDevice()) return;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i)
        appendTone(samples, tones[i]);
    // SDL copies the samples while queueing, so the local vector may go afterwards.
    if (!samples.empty())
        SDL_QueueAudio(state().device, samples.data(),
                       static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}
