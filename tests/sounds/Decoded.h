#pragma once
// Helpers of the sound tests: one SDL_mixer session for the whole test program (the dummy audio
// driver unless SDL_AUDIODRIVER says otherwise, so that no device is needed), and decoding a
// generated sound into mono samples the way the game's mixer loads it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundtest {

struct Decoded {
    int rate = 0;
    std::vector<float> samples; // mono (the mixer's channels averaged), full scale 1
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Opens the mixer once (44100 Hz, 16-bit, stereo); false, with the reason, when it cannot.
bool openMixer(std::string* why);

// Loads a sound with Mix_LoadWAV, as the game loads an effect; none when the mixer refuses.
std::optional<Decoded> decode(const std::string& path, std::string* why);

std::string assetPath(const std::string& name); // in the generated asset folder

float peak(const std::vector<float>& v, std::size_t from = 0, std::size_t to = SIZE_MAX);
float rms(const std::vector<float>& v, std::size_t from = 0, std::size_t to = SIZE_MAX);

// The power spectrum of a sound averaged over Hann-windowed frames of kSpectrumFrame samples
// (half overlapping); bin k is k * rate / kSpectrumFrame Hz. Loud frames weigh most, so the
// silence around a sound does not flatten it.
inline constexpr std::size_t kSpectrumFrame = 1024;
std::vector<double> powerSpectrum(const std::vector<float>& v);

// Geometric over arithmetic mean of the power between two frequencies: near 1 for white noise,
// near 0 for a tone or a narrow band.
double spectralFlatness(const std::vector<double>& power, int rate, double fromHz, double toHz);
// The power-weighted mean frequency, in Hz: where a sound's brightness sits.
double spectralCentroid(const std::vector<double>& power, int rate);

} // namespace soundtest
