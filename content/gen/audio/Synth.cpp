/*
 * Synthesises single notes and drum hits as sample buffers from oscillators, noise, envelopes and
 * filters. Each instrument sizes its buffer from the rate and duration, computes every sample from
 * its time t, and ends with closeTail so that the buffer stops at zero and can be mixed anywhere
 * without a click. Oscillators, filters and noise carry state from one sample to the next, so they
 * are created afresh for each note and stepped once per sample in order. The same arguments
 * therefore give the same buffer.
 */
#include "content/gen/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Correction that rounds off a jump of a square wave to reduce aliasing. It is non-zero only
// within one step dt either side of the phase wrap: it climbs from 0 to 1 just before, restarts at
// -1 just after and returns to 0.
double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Raised-cosine rise over `secs`: 0 at t = 0, 1 from t = secs on.
double rise(double t, double secs)
{
    // The comparison comes first, so a rise of zero length gives 1 and does not divide by zero.
    return t >= secs ? 1.0 : 0.5 - 0.5 * std::cos(kPi * t / secs);
}

// The extra sample means the buffer is not empty even for a zero or negative duration.
std::size_t samplesFor(int rate, double secs)
{
    return std::size_t(std::max(0.0, secs) * rate) + 1;
}

// Brings the last few milliseconds to exactly zero, whatever the instrument left there.
void closeTail(std::vector<float>& v, int rate)
{
    // At 44100 Hz this is 177 samples. A shorter buffer is faded over its whole length.
    const std::size_t n = std::min(v.size(), std::size_t(rate * 0.004) + 1);
    for (std::size_t i = 0; i < n; ++i) {
        // i counts back from the end, so the last sample is multiplied by 0 and the weight grows
        // towards 1 further in.
        v[v.size() - 1 - i] *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(n)));
    }
}

// Damping after the key is let go: 1 while held, then a quick exponential fall.
double damp(double t, double hold, double secs)
{
    // secs is the time constant, not the full fall: after it about 37% of the level is left.
    return t <= hold ? 1.0 : std::exp(-(t - hold) / secs);
}

} // namespace

// Twelve semitones double the frequency, with note 69 at 440 Hz; note 60 comes out near 261.6 Hz.
// The argument is a double, so pitches between semitones work as well.
double noteFrequency(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A xorshift step. A state of zero would stay zero and give a constant output, so the state has to
// start non-zero.
std::uint32_t Noise::nextBits()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Noise::next()
{
    // The upper 24 bits fit a float exactly and are mapped to the range from -1 up to, but not
    // including, 1.
    return float(double(nextBits() >> 8) * (2.0 / 16777216.0) - 1.0);
}

double Adsr::at(double t, double hold) const
{
    // Level while the note is still held. A zero attack or decay makes its comparison fail, so the
    // division by it is skipped.
    auto held = [this](double u) {
        if (u < attack) {
            return rise(u, attack);
        }
        if (u < attack + decay) {
            return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        }
        return sustain;
    };
    if (t < 0) {
        return 0.0;
    }
    if (t <= hold) {
        return held(t);
    }
    if (t >= hold + release) {
        return 0.0;
    }
    // The release starts from the level reached at the moment of letting go, so a short note does
    // not jump to the sustain level. With attack 0.01, decay 0.1, sustain 0.6 and hold 0.06, it
    // falls from 0.8.
    return held(hold) * (0.5 + 0.5 * std::cos(kPi * (t - hold) / release));
}

// Second-order section with every coefficient divided by a0, so process needs no division. The
// gain at 0 Hz is exactly 1. As in the other filter shapes, freq must stay below half the rate;
// beyond that alpha turns negative and the filter is unstable.
Biquad Biquad::lowPass(double rate, double freq, double q)
{
    Biquad f;
    const double w = kTwoPi * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = (1 - c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::highPass(double rate, double freq, double q)
{
    Biquad f;
    const double w = kTwoPi * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    // The three b coefficients sum to zero, so a constant offset is removed completely, while the
    // gain at half the sample rate is 1.
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::bandPass(double rate, double freq, double q)
{
    Biquad f;
    f.setBandPass(rate, freq, q);
    return f;
}

// Changes the coefficients but leaves the stored inputs and outputs alone, so a running filter can
// be retuned between samples without restarting it.
void Biquad::setBandPass(double rate, double freq, double q)
{
    const double w = kTwoPi * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    b0_ = alpha / a0; // peak gain 1
    b1_ = 0;
    b2_ = -alpha / a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value is overwritten first; swapping the lines would lose it. The history is kept
    // in double, and only the returned sample is rounded to float.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
}

float SquareOsc::next(double freq, double rate)
{
    const double dt = freq / rate;
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    // The wave jumps up at phase 0 and down at phase 0.5, so the same correction is added at one
    // and subtracted, half a cycle shifted, at the other. At phase 0 it gives 1 - 1 = 0, the
    // middle of the jump.
    v += polyBlep(phase_, dt);
    v -= polyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
    phase_ += dt;
    // One subtraction is enough as long as freq is below the rate.
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
    }
    return float(v);
}

float triangle(double phase)
{
    // floor brings any phase into range, negative ones included: -0.25 becomes 0.75, which gives
    // -1.
    const double p = phase - std::floor(phase);
    // 0 at p = 0, 1 at 0.25, 0 at 0.5, -1 at 0.75.
    return float(p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4);
}

namespace instrument {

// The lead: a PolyBLEP square softened by a low-pass and a sine at the same pitch, with a vibrato
// that comes in only on long notes, as a singer's would.
std::vector<float> softSquare(int rate, double freq, double seconds, float velocity)
{
    const Adsr env{0.012, 0.14, 0.62, 0.09};
    std::vector<float> out(samplesFor(rate, env.length(seconds) + 0.01));
    SquareOsc square;
    // The cut-off follows the pitch, so low notes stay as mellow as high ones: 2200 Hz for a 440
    // Hz note, held at 3400 Hz from 680 Hz up.
    Biquad tone = Biquad::lowPass(rate, std::min(3400.0, freq * 5.0), 0.6);
    double subPhase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // No vibrato for the first 0.15 s, then it grows until 0.45 s to a swing of 0.45%, about 8
        // cents either way.
        const double depth = 0.0045 * rise(std::max(0.0, t - 0.15), 0.3);
        const double f = freq * (1.0 + depth * std::sin(kTwoPi * 5.2 * t));
        const float sq = square.next(f, rate);
        // The phase is accumulated because f varies; computing sin(f * t) directly would make the
        // vibrato swing wider as t grows.
        subPhase += f / rate;
        const float body = 0.7f * sq + 0.3f * float(std::sin(kTwoPi * subPhase));
        out[i] = tone.process(body) * float(env.at(t, seconds)) * velocity * 0.5f;
    }
    closeTail(out, rate);
    return out;
}

// Celesta-like: FM with a harmonic 4:1 modulator whose index falls quickly (a bright strike
// that mellows), ringing on after the note and damped when it is let go.
std::vector<float> bell(int rate, double freq, double seconds, float velocity)
{
    // Higher notes ring for less time: the time constant is 0.55 s at 440 Hz and about 0.36 s at
    // 1760 Hz.
    const double ring = 0.55 * std::pow(440.0 / freq, 0.3);
    // At 440 Hz the limits are 0.4 s and 2.75 s past the note, so 0.4 s applies. By then the
    // damping alone has brought the level down to about 4%.
    const double length = std::min(seconds + 0.4, seconds + 5 * ring);
    std::vector<float> out(samplesFor(rate, length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double index = 1.4 * std::exp(-t / 0.09) + 0.15;
        const double mod = index * std::sin(kTwoPi * 4.0 * freq * t);
        const double amp = rise(t, 0.002) * std::exp(-t / ring) * damp(t, seconds, 0.12);
        out[i] = float(std::sin(kTwoPi * freq * t + mod) * amp) * velocity * 0.45f;
    }
    closeTail(out, rate);
    return out;
}

// Plucked bass: harmonics whose decay quickens with their order, which is what makes a string
// sound plucked rather than bowed.
std::vector<float> pluckBass(int rate, double freq, double seconds, float velocity)
{
    const double length = seconds + 0.08;
    std::vector<float> out(samplesFor(rate, length));
    constexpr int kPartials = 8;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        double v = 0;
        for (int k = 1; k <= kPartials; ++k) {
            const double fk = freq * k * (1.0 + 0.0004 * k * k); // a little stiffness
            // Partials near half the sample rate would alias. Their frequencies rise with k, so
            // the first one too high ends the loop.
            if (fk > rate * 0.45) {
                break;
            }
            // The fundamental has a time constant of 0.9 s, the second partial 0.47 s and the
            // eighth 0.12 s.
            const double decay = 0.9 / (1.0 + 0.9 * (k - 1));
            v += std::sin(kTwoPi * fk * t) * std::exp(-t / decay) / std::pow(k, 1.4);
        }
        const double amp = rise(t, 0.004) * damp(t, seconds, 0.03);
        out[i] = float(v * amp) * velocity * 0.55f;
    }
    closeTail(out, rate);
    return out;
}

// Soft electric-piano stab for the off-beat chords: sine carrier, light FM at the strike.
std::vector<float> softKeys(int rate, double freq, double seconds, float velocity)
{
    const double length = seconds + 0.1;
    std::vector<float> out(samplesFor(rate, length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The modulator runs at the carrier's own frequency, so the overtones stay harmonic. Its
        // index falls from 0.9 with a time constant of 0.06 s, leaving nearly a plain sine.
        const double mod = 0.9 * std::exp(-t / 0.06) * std::sin(kTwoPi * freq * t);
        const double v = std::sin(kTwoPi * freq * t + mod) + 0.12 * std::sin(kTwoPi * 2 * freq * t);
        const double amp = rise(t, 0.004) * std::exp(-t / 0.45) * damp(t, seconds, 0.035);
        out[i] = float(v * amp) * velocity * 0.35f;
    }
    closeTail(out, rate);
    return out;
}

// Marimba: a fundamental and the bar's inharmonic fourth partial, both short.
std::vector<float> marimba(int rate, double freq, double seconds, float velocity)
{
    // Between 0.5 and 0.75 s for held times from zero up. The note rings freely: the held time
    // sets where the buffer ends, not how fast the sound decays.
    const double length = std::min(seconds, 0.25) + 0.5;
    std::vector<float> out(samplesFor(rate, length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double v = std::sin(kTwoPi * freq * t) * std::exp(-t / 0.22) +
                         0.35 * std::sin(kTwoPi * 3.93 * freq * t) * std::exp(-t / 0.045);
        out[i] = float(v * rise(t, 0.0015)) * velocity * 0.5f;
    }
    closeTail(out, rate);
    return out;
}

std::vector<float> kick(int rate, float velocity)
{
    std::vector<float> out(samplesFor(rate, 0.32));
    double phase = 0;
    Biquad soft = Biquad::lowPass(rate, 900);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The pitch drops from 162 Hz towards 52 Hz and is near 92 Hz after 28 ms. Summing the
        // steps keeps the phase continuous during the sweep.
        phase += (52.0 + 110.0 * std::exp(-t / 0.028)) / rate;
        const double amp = rise(t, 0.0015) * std::exp(-t / 0.11);
        out[i] = soft.process(float(std::sin(kTwoPi * phase) * amp)) * velocity * 0.8f;
    }
    closeTail(out, rate);
    return out;
}

std::vector<float> hat(int rate, float velocity, std::uint32_t seed)
{
    std::vector<float> out(samplesFor(rate, 0.1));
    Noise noise(seed);
    Biquad high = Biquad::highPass(rate, 7000, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // Under a millisecond of rise and a 22 ms decay, which leaves about 1% at the end of the
        // 0.1 s buffer.
        const double amp = rise(t, 0.0008) * std::exp(-t / 0.022);
        out[i] = high.process(noise.next()) * float(amp) * velocity * 0.35f;
    }
    closeTail(out, rate);
    return out;
}

std::vector<float> snap(int rate, float velocity, std::uint32_t seed)
{
    std::vector<float> out(samplesFor(rate, 0.22));
    Noise noise(seed);
    Biquad band = Biquad::bandPass(rate, 1900, 1.1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // A short 880 Hz tone gives the hit some pitch. It bypasses the band-pass and fades faster
        // than the noise, 18 ms against 45 ms.
        const double body = 0.35 * std::sin(kTwoPi * 880 * t) * std::exp(-t / 0.018);
        const double v = band.process(noise.next()) * std::exp(-t / 0.045) + body;
        out[i] = float(v * rise(t, 0.001)) * velocity * 0.6f;
    }
    closeTail(out, rate);
    return out;
}

std::vector<float> shaker(int rate, float velocity, std::uint32_t seed)
{
    std::vector<float> out(samplesFor(rate, 0.09));
    Noise noise(seed);
    Biquad band = Biquad::bandPass(rate, 5200, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The slow 12 ms swell makes this a shake and not a strike. The max holds the decay back
        // until the swell is complete, so the envelope does reach 1.
        const double amp = rise(t, 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.03);
        out[i] = band.process(noise.next()) * float(amp) * velocity * 0.4f;
    }
    closeTail(out, rate);
    return out;
}

} // namespace instrument

} // namespace content
