#pragma once
// The PC speaker: tones as a square wave on the host's audio device, or,
// in scripted runs, one line "tone FREQUENCY MILLISECONDS" each on
// standard error.

struct Tone;

class HostSound {
  public:
    static void setLogging(bool logging);
    static void play(const Tone* tones, int count);
};
