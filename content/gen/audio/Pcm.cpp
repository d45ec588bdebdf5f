/*
 * Shapes mono floating-point sounds and turns them into WAV bytes. Mixing, fading, normalising and
 * trimming change the sample vector in place, while resampling returns a new sound. Encoding goes
 * through toInt16, which clamps, so peaks beyond full scale are flattened unless normalize has
 * scaled them down first. Fade and trim times become sample counts through the sound's own rate,
 * which must therefore be set before those calls.
 */
#include "content/gen/audio/Pcm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Low byte first, as WAV requires. Shifting and masking give the same bytes whatever the byte
// order of the machine.
void putLe16(std::string& out, unsigned value)
{
    out.push_back(char(value & 0xff));
    out.push_back(char((value >> 8) & 0xff));
}

void putLe32(std::string& out, std::uint32_t value)
{
    putLe16(out, value & 0xffff);
    putLe16(out, value >> 16);
}

// Identity below the knee, then a tanh curve that approaches 1: loud passages are rounded
// off instead of clipped.
float softLimit(float x)
{
    // The curve leaves the knee with slope 1, so there is no kink where limiting starts. For x =
    // 1.2, over is 2, tanh gives 0.964 and the result is about 0.993.
    constexpr float knee = 0.8f;
    const float a = std::fabs(x);
    if (a <= knee) {
        return x;
    }
    const float over = (a - knee) / (1.0f - knee);
    const float limited = knee + (1.0f - knee) * std::tanh(over);
    return x < 0 ? -limited : limited;
}

} // namespace

void Pcm::mix(const std::vector<float>& other, std::size_t at, float gain)
{
    if (samples.size() < at + other.size()) {
        samples.resize(at + other.size(), 0.0f);
    }
    for (std::size_t i = 0; i < other.size(); ++i) {
        samples[at + i] += gain * other[i];
    }
}

void fadeEdges(Pcm& pcm, double inSecs, double outSecs)
{
    const std::size_t n = pcm.samples.size();
    // Capping each fade at half the sound keeps the two from overlapping on short sounds. A zero
    // length skips its loop, so the division by the fade length is not reached.
    const std::size_t fadeIn = std::min(n / 2, pcm.frames(inSecs));
    const std::size_t fadeOut = std::min(n / 2, pcm.frames(outSecs));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        pcm.samples[i] *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(fadeIn)));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The last sample gets weight 0.
        pcm.samples[n - 1 - i] *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(fadeOut)));
    }
}

void normalize(Pcm& pcm, float peak)
{
    float loudest = 0.0f;
    for (const float s : pcm.samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Near-silence would need an enormous gain, and true silence would divide by zero.
    if (loudest <= 1e-9f) {
        return;
    }
    // Bring the loudest sample to 1.2 before the limiter, so that only rare spikes are rounded.
    const float pre = 1.2f / loudest;
    float limited = 0.0f;
    for (float& s : pcm.samples) {
        s = softLimit(s * pre);
        limited = std::max(limited, std::fabs(s));
    }
    // The limiter has moved the loudest sample from 1.2 to about 0.993, so the gain is taken from
    // the level measured after limiting; using the earlier one would miss the requested peak.
    const float post = peak / limited;
    for (float& s : pcm.samples) {
        s *= post;
    }
}

void trimSilence(Pcm& pcm, float threshold, double keepSecs)
{
    const auto& s = pcm.samples;
    std::size_t first = 0;
    while (first < s.size() && std::fabs(s[first]) < threshold) {
        ++first;
    }
    if (first == s.size()) {
        return; // all quiet: leave it for the caller to notice
    }
    std::size_t last = s.size() - 1;
    while (last > first && std::fabs(s[last]) < threshold) {
        --last;
    }
    const std::size_t keep = pcm.frames(keepSecs);
    // Clamped by comparison because the unsigned subtraction would wrap: with first = 40 and keep
    // = 100 the cut starts at 0.
    const std::size_t from = first > keep ? first - keep : 0;
    const std::size_t to = std::min(s.size(), last + 1 + keep);
    // s refers to pcm.samples itself, so the kept range is copied into a new vector before the
    // assignment replaces the old contents.
    pcm.samples = std::vector<float>(s.begin() + long(from), s.begin() + long(to));
}

Pcm resample(const Pcm& pcm, double factor)
{
    Pcm out;
    out.rate = pcm.rate;
    const auto& s = pcm.samples;
    if (s.empty() || factor <= 0) {
        return out;
    }
    // Stops at the last position still inside the input: 5 samples at factor 2 give 4 / 2 + 1 = 3
    // outputs, read at 0, 2 and 4.
    const std::size_t count = std::size_t(double(s.size() - 1) / factor) + 1;
    out.samples.resize(count);
    // Neighbours beyond either end count as silence, so the curve needs no special case at the
    // edges.
    auto at = [&](long i) { return i < 0 || i >= long(s.size()) ? 0.0f : s[std::size_t(i)]; };
    for (std::size_t i = 0; i < count; ++i) {
        const double pos = double(i) * factor;
        const long k = long(pos);
        const float t = float(pos - double(k));
        // Catmull-Rom through the four neighbours.
        const float p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
        out.samples[i] =
            p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
    }
    return out;
}

std::vector<short> toInt16(const Pcm& pcm)
{
    std::vector<short> out(pcm.samples.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Clamping must come before the conversion, since a larger value would not fit a short.
        // Scaling by 32767 keeps the range symmetric: -1 becomes -32767.
        const float v = std::clamp(pcm.samples[i], -1.0f, 1.0f) * 32767.0f;
        out[i] = short(std::lround(v));
    }
    return out;
}

std::string encodeWav(const Pcm& pcm)
{
    const std::vector<short> values = toInt16(pcm);
    const std::uint32_t dataBytes = std::uint32_t(values.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8
    // of data header make 36.
    putLe32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    putLe32(out, 16); // size of the format chunk
    putLe16(out, 1);  // PCM
    putLe16(out, 1);  // mono
    putLe32(out, std::uint32_t(pcm.rate));
    putLe32(out, std::uint32_t(pcm.rate) * 2); // bytes per second
    putLe16(out, 2);                           // bytes per frame
    putLe16(out, 16);                          // bits per sample
    out += "data";
    putLe32(out, dataBytes);
    for (const short v : values) {
        putLe16(out, unsigned(std::uint16_t(v)));
    }
    return out;
}

} // namespace content
