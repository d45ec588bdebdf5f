/*
 * Turns a list of notes placed in beats into one sound. Melody text is parsed into the same note
 * list that add fills, and rendering then synthesises each note, scales it by its voice's bus and
 * sums it into a dry buffer and an echo send. The open and loop renderers share that step and
 * differ in how they treat the ends: one grows the buffers and adds an echo tail, the other wraps
 * both notes and echo round a fixed length. Levels and echo settings are read at render time, so
 * they must be set before rendering but may come after the notes.
 */
#include "content/gen/audio/Score.h"

#include "content/gen/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace content {

namespace {

// The enumerator's value is the index into buses_, which has nine entries for the nine voices; a
// new voice needs a larger array too.
std::size_t busIndex(Voice voice)
{
    return std::size_t(voice);
}

} // namespace

int midiOf(std::string_view name)
{
    if (name.empty()) {
        return -1;
    }
    // Semitones above C. Octave numbers change at C, so A and B sit at the top of their octave
    // although their letters come first.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') {
        return -1;
    }
    int pitch = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        pitch += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one digit must remain, and it must be the last character, so octaves run from 0 to 9
    // and anything trailing is rejected.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') {
        return -1;
    }
    // C4 gives (4 + 1) * 12 + 0 = 60; Bb3 gives 4 * 12 + 10 = 58. The lowest valid result is 11,
    // for Cb0, so -1 cannot be mistaken for a note.
    return (name[i] - '0' + 1) * 12 + pitch;
}

void Score::add(Voice voice, double beat, double beats, int midi, float velocity)
{
    notes_.push_back({voice, beat, beats, midi, velocity});
}

// Walks the text token by token with a running beat that notes and rests both advance. Notes are
// added as they are read, so those before a bad token are already in the score when the exception
// is thrown.
double Score::addMelody(Voice voice, double startBeat, std::string_view text, float velocity, int transpose)
{
    double beat = startBeat;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n')) {
            ++pos;
        }
        if (pos >= text.size()) {
            break;
        }
        std::size_t end = pos;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
            ++end;
        }
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        if (token == "|") {
            // Bars are counted from startBeat, not from the beginning of the score. Rounding can
            // leave the remainder just under a full bar instead of at 0, so both ends are
            // accepted.
            const double inBar = std::fmod(beat - startBeat, double(beatsPerBar_));
            if (std::fabs(inBar) > 1e-9 && std::fabs(inBar - beatsPerBar_) > 1e-9) {
                throw std::invalid_argument("melody bar line at beat " + std::to_string(beat - startBeat) +
                                            ", not on a bar: " + std::string(text.substr(0, 40)));
            }
            continue;
        }
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            throw std::invalid_argument("melody token without a length: " + std::string(token));
        }
        const std::string eighths(token.substr(colon + 1));
        char* rest = nullptr;
        // Lengths are written in eighths and stored in beats, two eighths to a beat: "C5:3" lasts
        // 1.5 beats. The copy into a std::string gives strtod the terminating null it needs.
        const double length = std::strtod(eighths.c_str(), &rest) / 2.0;
        // Rejects an empty number, trailing characters such as "2x", and lengths that would leave
        // the beat standing still or move it backwards.
        if (rest == eighths.c_str() || *rest != '\0' || length <= 0) {
            throw std::invalid_argument("melody token with a bad length: " + std::string(token));
        }
        const std::string_view pitch = token.substr(0, colon);
        if (pitch != "r") {
            const int midi = midiOf(pitch);
            if (midi < 0) {
                throw std::invalid_argument("melody token with a bad pitch: " + std::string(token));
            }
            add(voice, beat, length, midi + transpose, velocity);
        }
        beat += length;
    }
    return beat;
}

void Score::setLevel(Voice voice, float level, float echoSend)
{
    buses_[busIndex(voice)] = {level, echoSend};
}

// Rounds the absolute position, so errors do not add up from note to note. At 120 beats a minute
// and 44100 Hz, beat 0.5 falls on sample 11025.
std::size_t Score::sampleAt(double beat) const
{
    return std::size_t(std::llround(beat * secondsPerBeat() * rate_));
}

// Pitched voices get a frequency and a held time; the drums have a fixed length and use neither.
// Only the noise-based drums take the seed.
std::vector<float> Score::renderNote(const ScoreNote& note, std::uint32_t seed) const
{
    const double freq = noteFrequency(note.midi);
    const double secs = note.beats * secondsPerBeat();
    switch (note.voice) {
    case Voice::Lead: return instrument::softSquare(rate_, freq, secs, note.velocity);
    case Voice::Bell: return instrument::bell(rate_, freq, secs, note.velocity);
    case Voice::Bass: return instrument::pluckBass(rate_, freq, secs, note.velocity);
    case Voice::Keys: return instrument::softKeys(rate_, freq, secs, note.velocity);
    case Voice::Marimba: return instrument::marimba(rate_, freq, secs, note.velocity);
    case Voice::Kick: return instrument::kick(rate_, note.velocity);
    case Voice::Hat: return instrument::hat(rate_, note.velocity, seed);
    case Voice::Snap: return instrument::snap(rate_, note.velocity, seed);
    case Voice::Shaker: return instrument::shaker(rate_, note.velocity, seed);
    }
    return {};
}

// Adds the notes to both buffers, which must have the same length. In loop mode the caller sizes
// them to the loop beforehand, since that length is the modulus; in open mode they grow to fit.
void Score::render(std::vector<float>& dry, std::vector<float>& send, bool loop) const
{
    for (std::size_t k = 0; k < notes_.size(); ++k) {
        const ScoreNote& note = notes_[k];
        const Bus& bus = buses_[busIndex(note.voice)];
        // The multiplier is odd, so modulo 2^32 different note indices give different seeds and
        // repeated drum hits do not share one. The seed depends on the index, so inserting a note
        // changes the noise of those after it.
        const std::vector<float> v = renderNote(note, 0x6d2b79f5u + std::uint32_t(k) * 2654435761u);
        const std::size_t at = sampleAt(note.beat);
        if (!loop && dry.size() < at + v.size()) {
            dry.resize(at + v.size(), 0.0f);
            send.resize(at + v.size(), 0.0f);
        }
        const std::size_t n = dry.size();
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Sound past the loop's end lands at its start: with n = 1000, at = 990 and i = 15 it
            // goes to sample 5. The modulo also covers a note longer than the whole loop.
            const std::size_t j = loop ? (at + i) % n : at + i;
            dry[j] += v[i] * bus.level;
            send[j] += v[i] * bus.level * bus.echoSend;
        }
    }
}

Pcm Score::renderOpen() const
{
    std::vector<float> dry, send;
    render(dry, send, false);
    // At least one sample, so the echo reads a wet value that has already been computed.
    const std::size_t delay = std::max<std::size_t>(1, sampleAt(echoBeats_));
    const bool echo = echoFeedback_ > 0 &&
                      std::any_of(std::begin(buses_), std::end(buses_), [](const Bus& b) { return b.echoSend > 0; });
    if (echo) {
        // Let the echo ring down to -60 dB.
        const double repeats = std::log(0.001) / std::log(double(echoFeedback_));
        dry.resize(dry.size() + std::size_t(repeats * double(delay)), 0.0f);
        send.resize(dry.size(), 0.0f);
        std::vector<float> wet(dry.size(), 0.0f);
        Biquad warm = Biquad::lowPass(rate_, 3000);
        for (std::size_t i = delay; i < dry.size(); ++i) {
            // The filter sits inside the feedback path, so each further repeat loses more treble
            // than the one before.
            wet[i] = warm.process(send[i - delay] + echoFeedback_ * wet[i - delay]);
            dry[i] += wet[i];
        }
    }
    Pcm out;
    out.rate = rate_;
    out.samples = std::move(dry);
    return out;
}

Pcm Score::renderLoop(double loopBeats) const
{
    const std::size_t n = sampleAt(loopBeats);
    std::vector<float> dry(n, 0.0f), send(n, 0.0f);
    render(dry, send, true);
    const std::size_t delay = std::max<std::size_t>(1, sampleAt(echoBeats_));
    // A delay as long as the loop or longer gets no echo, which also keeps the index below from
    // underflowing.
    if (echoFeedback_ > 0 && delay < n) {
        // Run the echo round the loop twice and keep the second lap: by then what the first
        // lap's start lacked (the echo of the loop's end) has been fed in, so lap two is
        // periodic. The delay line is the wet signal itself, indexed round the loop.
        std::vector<float> wet(n, 0.0f);
        // Created outside the laps so that the filter's memory carries over from the end of the
        // first into the start of the second.
        Biquad warm = Biquad::lowPass(rate_, 3000);
        for (int lap = 0; lap < 2; ++lap) {
            for (std::size_t i = 0; i < n; ++i) {
                // Adding n first keeps the unsigned value from wrapping below zero: with n = 1000,
                // delay = 300 and i = 100 it reads sample 800.
                const std::size_t back = (i + n - delay) % n;
                wet[i] = warm.process(send[back] + echoFeedback_ * wet[back]);
            }
        }
        // The echo is added after both laps, so the first lap's incomplete version does not reach
        // the mix.
        for (std::size_t i = 0; i < n; ++i) {
            dry[i] += wet[i];
        }
    }
    Pcm out;
    out.rate = rate_;
    out.samples = std::move(dry);
    return out;
}

} // namespace content
