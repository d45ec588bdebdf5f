#pragma once
// Score: notes on a beat grid, played by the instruments of Synth.h and mixed into one sound.
// Rendered either open (a jingle: the last notes ring on past the end) or as a loop (the
// music: whatever rings past the end is folded back onto the beginning, and the echo is run
// round the loop until it settles, so that the sound after the last sample is exactly the
// sound of the first one and the loop has no seam). Melodies are written as text, one token a
// note: "C5:2" is C in octave 5 held two eighths, "F#4:1", "Bb4:3", "r:2" a rest; "|" marks
// a bar line and is checked against the bar length, which catches a miscounted bar.
#include "content/gen/audio/Pcm.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace content {

enum class Voice { Lead, Bell, Bass, Keys, Marimba, Kick, Hat, Snap, Shaker };

struct ScoreNote {
    Voice voice = Voice::Lead;
    double beat = 0;  // start, in beats from the beginning
    double beats = 1; // held for
    int midi = 60;    // pitch (ignored by the drums)
    float velocity = 1.0f;
};

class Score {
public:
    Score(int rate, double bpm, int beatsPerBar = 4) : rate_(rate), bpm_(bpm), beatsPerBar_(beatsPerBar) {}

    void add(Voice voice, double beat, double beats, int midi, float velocity);
    // Adds a melody written as text (see above) from `startBeat`; returns the beat after it.
    // Throws std::invalid_argument on a bad token or a bar line off the bar grid.
    double addMelody(Voice voice, double startBeat, std::string_view text, float velocity, int transpose = 0);

    // Loudness of each voice in the mix, and how much of it goes to the echo.
    void setLevel(Voice voice, float level, float echoSend = 0.0f);
    void setEcho(double delayBeats, float feedback)
    {
        echoBeats_ = delayBeats;
        echoFeedback_ = feedback;
    }

    // The mix, not normalised. Open: as long as the last note's ring. Loop: exactly
    // `loopBeats` long, periodic.
    Pcm renderOpen() const;
    Pcm renderLoop(double loopBeats) const;

    double secondsPerBeat() const { return 60.0 / bpm_; }
    std::size_t sampleAt(double beat) const;
    const std::vector<ScoreNote>& notes() const { return notes_; }

private:
    struct Bus {
        float level = 0.5f;
        float echoSend = 0.0f;
    };
    std::vector<float> renderNote(const ScoreNote& note, std::uint32_t seed) const;
    void render(std::vector<float>& dry, std::vector<float>& send, bool loop) const;

    int rate_;
    double bpm_;
    int beatsPerBar_;
    double echoBeats_ = 0.75;
    float echoFeedback_ = 0.3f;
    Bus buses_[9];
    std::vector<ScoreNote> notes_;
};

// MIDI number of a note name with octave ("C4" is 60, "F#5" 78, "Bb3" 58); -1 if it is none.
int midiOf(std::string_view name);

} // namespace content
