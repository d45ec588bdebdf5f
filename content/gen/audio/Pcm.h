#pragma once
// Pcm: a mono sound as floating-point samples in [-1, 1] at a sample rate, and the few things
// every generated sound goes through before it is written: soft edges (no click at the first
// or last sample), peak normalisation with a soft limit, and the 16-bit WAV encoding the game's
// mixer loads. Plain values, no shared state: safe to use from several generator threads.
#include <cstddef>
#include <string>
#include <vector>

namespace content {

struct Pcm {
    int rate = 44100;
    std::vector<float> samples;

    Pcm() = default;
    Pcm(int sampleRate, std::size_t count) : rate(sampleRate), samples(count, 0.0f) {}

    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
    std::size_t frames(double secs) const { return std::size_t(secs * rate + 0.5); }

    // Mixes `other` (same rate) in at sample `at`, scaled by `gain`; grows the buffer as needed.
    void mix(const std::vector<float>& other, std::size_t at, float gain = 1.0f);
};

// Raised-cosine fade over the first `inSecs` and the last `outSecs`: the sound starts and ends
// at exactly zero, so nothing clicks when it is started or cut.
void fadeEdges(Pcm& pcm, double inSecs, double outSecs);

// Scales so that the loudest sample reaches `peak`; samples are first passed through a gentle
// limiter so that a rare spike does not make everything else quiet. Silence stays silence.
void normalize(Pcm& pcm, float peak);

// Drops leading and trailing samples quieter than `threshold`, keeping `keepSecs` of lead-in
// and tail around what remains (used on speech, whose synthesiser pads with silence).
void trimSilence(Pcm& pcm, float threshold, double keepSecs);

// Resamples by `factor` (> 1 raises the pitch and shortens the sound) with cubic interpolation.
Pcm resample(const Pcm& pcm, double factor);

// 16-bit PCM, mono, RIFF/WAVE with a plain 44-byte header. Rounds to the nearest step, no
// dither, so the same samples always give the same bytes.
std::string encodeWav(const Pcm& pcm);

// The 16-bit values encodeWav would write (for the MP3 encoder and for checks).
std::vector<short> toInt16(const Pcm& pcm);

} // namespace content
