/*
 * Turns a sound file into mono floats and measures their loudness and spectrum. The calls that
 * load go through openMixer(), which reaches one Mixer built on first use and kept until the
 * program exits. decode() needs that mixer open, while the measuring functions work on plain
 * vectors and need no audio at all. powerSpectrum() runs fft() on each windowed frame, and its
 * result feeds spectralFlatness() and spectralCentroid(), which must be given the rate of the same
 * samples.
 */
#include "sounds/Decoded.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>

namespace soundtest {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

struct Mixer {
    bool open = false;
    std::string error;

    Mixer()
    {
        // Must come before SDL_Init, which reads the variable; the final 0 keeps a value that is
        // already set.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) {
            error = std::string("SDL_Init: ") + SDL_GetError();
            return;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
            error = std::string("Mix_OpenAudio: ") + Mix_GetError();
            return;
        }
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // decode() takes for granted interleaved 16-bit stereo at kRate, so any other format has
        // to fail here.
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate != kRate || format != AUDIO_S16SYS || channels != kChannels) {
            error = "the mixer opened with another format than asked";
            return;
        }
        open = true;
    }

    ~Mixer()
    {
        if (open) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_Quit();
    }
};

Mixer& mixer()
{
    // The constructor runs once, so a failed opening is not retried: later calls report the same
    // error.
    static Mixer m;
    return m;
}

} // namespace

bool openMixer(std::string* why)
{
    if (!mixer().open && why) {
        *why = mixer().error;
    }
    return mixer().open;
}

std::optional<Decoded> decode(const std::string& path, std::string* why)
{
    if (!openMixer(why)) {
        return std::nullopt;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        if (why) {
            *why = std::string("Mix_LoadWAV: ") + Mix_GetError();
        }
        return std::nullopt;
    }
    const auto* values = reinterpret_cast<const Sint16*>(chunk->abuf);
    // alen counts bytes and a stereo frame takes 4, so 176400 bytes are 44100 frames, one second.
    const std::size_t frames = chunk->alen / (sizeof(Sint16) * kChannels);
    Decoded d;
    d.rate = kRate;
    d.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Two channels at -32768 give exactly -1; opposite channels cancel to 0.
        d.samples[i] = (float(values[2 * i]) + float(values[2 * i + 1])) / (2 * 32768.0f);
    }
    Mix_FreeChunk(chunk);
    return d;
}

std::string assetPath(const std::string& name)
{
    return std::string(VESTIRO_ASSET_DIR) + "/" + name;
}

float peak(const std::vector<float>& v, std::size_t from, std::size_t to)
{
    float p = 0;
    for (std::size_t i = from; i < std::min(to, v.size()); ++i) {
        p = std::max(p, std::fabs(v[i]));
    }
    return p;
}

float rms(const std::vector<float>& v, std::size_t from, std::size_t to)
{
    // Clamping first keeps to - from from wrapping around or being zero in the division below.
    to = std::min(to, v.size());
    if (to <= from) {
        return 0;
    }
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += double(v[i]) * v[i];
    }
    return float(std::sqrt(sum / double(to - from)));
}

namespace {

// In-place radix-2 transform; the size is a power of two.
void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order: j counts up from the top bit, so for n = 8, i = 1, 2,
    // 3 gives j = 4, 2, 6. Testing i < j swaps each pair once, not back again.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], t = w * a[i + k + len / 2];
                a[i + k] = u + t;
                a[i + k + len / 2] = u - t;
                w *= step;
            }
        }
    }
}

} // namespace

std::vector<double> powerSpectrum(const std::vector<float>& v)
{
    const std::size_t n = kSpectrumFrame;
    std::vector<double> power(n / 2 + 1, 0.0);
    std::vector<std::complex<double>> frame(n);
    // Only whole frames count: 2048 samples give frames at 0, 512 and 1024, and fewer than 1024
    // leave every bin zero.
    for (std::size_t at = 0; at + n <= v.size(); at += n / 2) {
        for (std::size_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n));
            frame[i] = hann * v[at + i];
        }
        fft(frame);
        for (std::size_t k = 0; k < power.size(); ++k) {
            // Powers add up over the frames; the common factor cancels in the ratios taken later.
            power[k] += std::norm(frame[k]);
        }
    }
    return power;
}

double spectralFlatness(const std::vector<double>& power, int rate, double fromHz, double toHz)
{
    const double binHz = double(rate) / double(kSpectrumFrame);
    double logSum = 0, sum = 0;
    std::size_t count = 0;
    // The start rounds down to a bin: at 44100 Hz, 100 to 16000 Hz covers bins 2 to 371.
    for (std::size_t k = std::size_t(fromHz / binHz); k < power.size() && double(k) * binHz <= toHz; ++k) {
        // The tiny offset keeps the logarithm finite for an empty bin.
        logSum += std::log(power[k] + 1e-30);
        sum += power[k];
        ++count;
    }
    return count && sum > 0 ? std::exp(logSum / double(count)) / (sum / double(count)) : 0;
}

double spectralCentroid(const std::vector<double>& power, int rate)
{
    const double binHz = double(rate) / double(kSpectrumFrame);
    double weighted = 0, sum = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        weighted += double(k) * binHz * power[k];
        sum += power[k];
    }
    return sum > 0 ? weighted / sum : 0;
}

} // namespace soundtest
