#pragma once
// Synth: the building blocks the interface effects, the jingles and the music are made of:
// a seeded noise source, band-limited oscillators, envelopes, filters and a few instruments
// that turn (pitch, length, loudness) into samples. Every instrument renders one note into its
// own buffer, tail included, so a score can place it anywhere (and wrap it around a loop).
// Deterministic: randomness comes only from Noise with a seed the caller gives.
#include <cstdint>
#include <vector>

namespace content {

inline constexpr double kTwoPi = 6.28318530717958647692;

// Frequency of a MIDI note number (69 is A4, 440 Hz).
double noteFrequency(double midi);

// xorshift32: the only source of randomness; the same seed gives the same sequence.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next(); // uniform in [-1, 1)
    std::uint32_t nextBits();

private:
    std::uint32_t state_;
};

// Attack, decay to a sustain level, release after `hold` seconds; raised-cosine attack so a
// note never starts with a step.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.08;
    double at(double t, double hold) const; // level at time t of a note held `hold` seconds
    double length(double hold) const { return hold + release; }
};

// Second-order filter (the usual cookbook biquad), processed one sample at a time.
class Biquad {
public:
    static Biquad lowPass(double rate, double freq, double q = 0.7071);
    static Biquad highPass(double rate, double freq, double q = 0.7071);
    static Biquad bandPass(double rate, double freq, double q);

    float process(float x);
    void setBandPass(double rate, double freq, double q); // retune, keeping the state

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Band-limited square (PolyBLEP), phase in cycles.
class SquareOsc {
public:
    float next(double freq, double rate);

private:
    double phase_ = 0;
};

// Triangle of a phase in cycles, zero at phase 0 (its soft harmonics need no band-limiting at
// the pitches used here).
float triangle(double phase);

// The instruments. `seconds` is how long the note is held; the result runs on through the
// instrument's release and ring, and ends at zero.
namespace instrument {

std::vector<float> softSquare(int rate, double freq, double seconds, float velocity);
std::vector<float> bell(int rate, double freq, double seconds, float velocity);
std::vector<float> pluckBass(int rate, double freq, double seconds, float velocity);
std::vector<float> softKeys(int rate, double freq, double seconds, float velocity);
std::vector<float> marimba(int rate, double freq, double seconds, float velocity);

std::vector<float> kick(int rate, float velocity);
std::vector<float> hat(int rate, float velocity, std::uint32_t seed);
std::vector<float> snap(int rate, float velocity, std::uint32_t seed);
std::vector<float> shaker(int rate, float velocity, std::uint32_t seed);

} // namespace instrument

} // namespace content
