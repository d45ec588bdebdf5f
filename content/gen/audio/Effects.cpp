#include "content/gen/audio/Effects.h"

#include "content/gen/audio/Synth.h"

#include <cmath>
#include <stdexcept>

namespace content {

namespace {

constexpr int kRate = kEffectRate;
constexpr double kPi = 3.14159265358979323846;

Pcm silence(double secs)
{
    return Pcm(kRate, std::size_t(secs * kRate));
}

double timeOf(std::size_t i)
{
    return double(i) / kRate;
}

// Raised-cosine rise, 0 at t = 0.
double rise(double t, double secs)
{
    return t >= secs ? 1.0 : t <= 0 ? 0.0 : 0.5 - 0.5 * std::cos(kPi * t / secs);
}

// A rounded pop: a sine whose pitch jumps up as it starts (the way a bubble or a cork sounds),
// an octave partial for definition, and a puff of breath under it.
Pcm pop()
{
    Pcm pcm = silence(0.16);
    Noise noise(11);
    Biquad puff = Biquad::lowPass(kRate, 1800);
    double phase = 0, phase2 = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = timeOf(i);
        const double f = 620.0 - 360.0 * std::exp(-t / 0.012);
        phase += f / kRate;
        phase2 += 2 * f / kRate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.045);
        const double click = 0.25 * std::sin(kTwoPi * phase2) * std::exp(-t / 0.015);
        const double breath = 0.15 * puff.process(noise.next()) * std::exp(-t / 0.008);
        pcm.samples[i] = float((body + click + breath) * rise(t, 0.003));
    }
    fadeEdges(pcm, 0.0, 0.02);
    normalize(pcm, 0.6f);
    return pcm;
}

// A soft swish, like a sheet of silk drawn quickly past: noise with its hiss taken off, through
// a narrow band that glides up as the sound swells and settles back as it fades, and a faint
// breathy tone gliding with it that gives the movement its direction.
Pcm swish()
{
    Pcm pcm = silence(0.28);
    Noise noise(23);
    Biquad soften = Biquad::lowPass(kRate, 2400, 0.6);
    Biquad band1 = Biquad::bandPass(kRate, 500, 2.5);
    Biquad band2 = Biquad::bandPass(kRate, 500, 3.0);
    const double length = pcm.seconds();
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = timeOf(i);
        // A swell peaking at a third of the length, rounded at both ends, with a longer tail.
        const double u = t / length;
        const double shape = u < 0.33 ? std::sin(kPi / 2 * u / 0.33) : std::cos(kPi / 2 * (u - 0.33) / 0.67);
        const double swell = shape * shape;
        // The band glides from 450 Hz up to about 1.6 kHz at the peak and back to 700 Hz.
        const double centre = u < 0.33 ? 450 + 1150 * swell : 700 + 900 * swell;
        band1.setBandPass(kRate, centre, 2.5);
        band2.setBandPass(kRate, centre * 1.5, 3.0);
        const float n = soften.process(noise.next());
        const double air = band1.process(n) + 0.35 * band2.process(n);
        phase += centre * 0.5 / kRate;
        const double tone = 0.03 * std::sin(kTwoPi * phase);
        pcm.samples[i] = float((air + tone) * swell);
    }
    fadeEdges(pcm, 0.002, 0.01);
    normalize(pcm, 0.5f);
    return pcm;
}

// One stage of a shutter: a short metallic snap and a small body thump.
void shutterStage(Pcm& pcm, double at, double bandFreq, float level, std::uint32_t seed)
{
    Noise noise(seed);
    Biquad band = Biquad::bandPass(kRate, bandFreq, 2.0);
    const std::size_t start = pcm.frames(at);
    for (std::size_t i = start; i < pcm.samples.size(); ++i) {
        const double t = timeOf(i - start);
        if (t > 0.09) {
            break;
        }
        const double snap = band.process(noise.next()) * std::exp(-t / 0.007) * 2.2;
        const double ring = 0.35 * std::sin(kTwoPi * bandFreq * 0.8 * t) * std::exp(-t / 0.012);
        const double thump = 0.6 * std::sin(kTwoPi * 170 * t) * std::exp(-t / 0.022);
        pcm.samples[i] += level * float((snap + ring + thump) * rise(t, 0.0007));
    }
}

// A shutter: the blades opening, then the mirror coming back a moment later, a little softer.
Pcm shutter()
{
    Pcm pcm = silence(0.26);
    shutterStage(pcm, 0.0, 3000, 1.0f, 31);
    shutterStage(pcm, 0.095, 2300, 0.7f, 37);
    fadeEdges(pcm, 0.0, 0.03);
    normalize(pcm, 0.7f);
    return pcm;
}

// A bright struck tone with a few metallic partials.
void ding(Pcm& pcm, double at, double freq, double hold, double ring, float level)
{
    static constexpr double kPartial[4][2] = {{1.0, 1.0}, {2.0, 0.28}, {3.0, 0.1}, {4.16, 0.12}};
    const std::size_t start = pcm.frames(at);
    for (std::size_t i = start; i < pcm.samples.size(); ++i) {
        const double t = timeOf(i - start);
        double v = 0;
        for (const auto& p : kPartial) {
            // Higher partials die sooner: the strike is bright, the ring is pure.
            v += p[1] * std::sin(kTwoPi * freq * p[0] * t) * std::exp(-t * p[0] / ring);
        }
        const double damp = t <= hold ? 1.0 : std::exp(-(t - hold) / 0.03);
        pcm.samples[i] += level * float(v * damp * rise(t, 0.0015));
    }
}

// Coins: B5 then E6, the classic bright fourth.
Pcm coin()
{
    Pcm pcm = silence(0.62);
    ding(pcm, 0.0, 987.77, 0.08, 0.35, 0.8f);
    ding(pcm, 0.075, 1318.51, 1.0, 0.3, 1.0f);
    fadeEdges(pcm, 0.0, 0.12);
    normalize(pcm, 0.65f);
    return pcm;
}

// A light wooden clack: the damped modes of a small block of wood, and the hanger knocking
// the rail once more, softer, just after.
void knock(Pcm& pcm, double at, double pitch, float level, std::uint32_t seed)
{
    static constexpr double kMode[3][3] = {{1050, 1.0, 0.03}, {2480, 0.5, 0.014}, {3900, 0.25, 0.007}};
    Noise noise(seed);
    Biquad dull = Biquad::lowPass(kRate, 2500);
    const std::size_t start = pcm.frames(at);
    for (std::size_t i = start; i < pcm.samples.size(); ++i) {
        const double t = timeOf(i - start);
        double v = 0.3 * dull.process(noise.next()) * std::exp(-t / 0.003);
        for (const auto& m : kMode) {
            v += m[1] * std::sin(kTwoPi * m[0] * pitch * t) * std::exp(-t / m[2]);
        }
        pcm.samples[i] += level * float(v * rise(t, 0.0006));
    }
}

Pcm clack()
{
    Pcm pcm = silence(0.17);
    knock(pcm, 0.0, 1.0, 1.0f, 41);
    knock(pcm, 0.048, 1.12, 0.35f, 43);
    fadeEdges(pcm, 0.0, 0.03);
    normalize(pcm, 0.6f);
    return pcm;
}

// Clothes on a moving rack: crackling grains of fabric noise over a soft hiss, and under them
// the rumble of the rail's wheels.
Pcm rustle()
{
    Pcm pcm = silence(0.55);
    Noise noise(53), grains(59);
    Biquad fabric = Biquad::bandPass(kRate, 3400, 0.7);
    Biquad rail = Biquad::bandPass(kRate, 180, 3.0);
    const double length = pcm.seconds();
    // Grain envelope: a new grain may start every 6 ms; each decays over a few milliseconds.
    double grain = 0;
    const std::size_t step = std::size_t(0.006 * kRate);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = timeOf(i);
        if (i % step == 0 && (grains.nextBits() & 3) != 0) {
            grain = std::max(grain, 0.35 + 0.65 * (0.5 + 0.5 * grains.next()));
        }
        grain *= std::exp(-1.0 / (0.004 * kRate));
        const double swell =
            rise(t, 0.06) * (t < length - 0.2 ? 1.0 : 0.5 + 0.5 * std::cos(kPi * (t - (length - 0.2)) / 0.2));
        const float n = noise.next();
        const double cloth = fabric.process(n) * (0.25 + grain);
        const double wheels = 1.6 * rail.process(n) * (0.7 + 0.3 * std::sin(kTwoPi * 22 * t));
        pcm.samples[i] = float((cloth + wheels) * swell);
    }
    fadeEdges(pcm, 0.002, 0.01);
    normalize(pcm, 0.5f);
    return pcm;
}

} // namespace

const std::vector<std::string>& effectNames()
{
    static const std::vector<std::string> names = {"anjianyin.wav", "huadongyin.wav",  "camera_click.wav",
                                                   "jinbi.wav",     "yichuanjian.wav", "yichuhuadong.wav"};
    return names;
}

Pcm makeEffect(const std::string& name)
{
    if (name == "anjianyin.wav")
        return pop();
    if (name == "huadongyin.wav")
        return swish();
    if (name == "camera_click.wav")
        return shutter();
    if (name == "jinbi.wav")
        return coin();
    if (name == "yichuanjian.wav")
        return clack();
    if (name == "yichuhuadong.wav")
        return rustle();
    throw std::invalid_argument("no such interface sound: " + name);
}

} // namespace content
