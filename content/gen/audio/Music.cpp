#include "content/gen/audio/Music.h"

#include "content/gen/audio/Score.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr int kBeatsPerBar = 4;

// A chord symbol: root letter, optional #/b, then "", "m" or "7".
std::vector<int> chordPitchClasses(const std::string& symbol)
{
    const int root = midiOf(symbol.substr(0, symbol[1] == '#' || symbol[1] == 'b' ? 2 : 1) + "4") % 12;
    const std::string quality = symbol.substr(symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1);
    if (quality.empty()) {
        return {root, (root + 4) % 12, (root + 7) % 12};
    }
    if (quality == "m") {
        return {root, (root + 3) % 12, (root + 7) % 12};
    }
    if (quality == "7") {
        return {root, (root + 4) % 12, (root + 7) % 12, (root + 10) % 12};
    }
    throw std::invalid_argument("unknown chord " + symbol);
}

// The pitch of pitch class `pc` in [low, low + 12).
int inRange(int pc, int low)
{
    int m = low + ((pc - low) % 12 + 12) % 12;
    return m;
}

// One chord of the accompaniment: its symbol, first beat and length in beats.
struct ChordSpan {
    std::string symbol;
    double beat;
    double beats;
};

// "C | Am | Dm G | ..." : one bar each, two chords in a bar share it.
std::vector<ChordSpan> parseChords(const std::string& text, double startBeat)
{
    std::vector<ChordSpan> spans;
    double bar = startBeat;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('|', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::vector<std::string> symbols;
        std::string word;
        for (std::size_t i = pos; i <= end; ++i) {
            if (i == end || text[i] == ' ') {
                if (!word.empty()) {
                    symbols.push_back(word);
                }
                word.clear();
            } else {
                word.push_back(text[i]);
            }
        }
        if (!symbols.empty()) {
            const double each = double(kBeatsPerBar) / double(symbols.size());
            for (std::size_t k = 0; k < symbols.size(); ++k) {
                spans.push_back({symbols[k], bar + each * double(k), each});
            }
            bar += kBeatsPerBar;
        }
        pos = end + 1;
    }
    return spans;
}

// Bass on the strong beats, keys on the off-beats ("oom-pah"), and in the middle section a
// celesta arpeggio and a quicker bass.
void addAccompaniment(Score& score, const std::vector<ChordSpan>& chords, bool busy)
{
    for (const ChordSpan& chord : chords) {
        const std::vector<int> pcs = chordPitchClasses(chord.symbol);
        const int root = inRange(pcs[0], 40);
        const int fifth = inRange(pcs[2], 40);
        score.add(Voice::Bass, chord.beat, 0.9, root, 0.95f);
        if (chord.beats >= 4) {
            score.add(Voice::Bass, chord.beat + 2, 0.9, fifth < root ? fifth + 12 : fifth, 0.8f);
            if (busy) {
                score.add(Voice::Bass, chord.beat + 3.5, 0.4, root + 12, 0.6f);
            }
        }
        for (double off = 1; off < chord.beats; off += 2) {
            for (std::size_t k = 0; k < pcs.size() && k < 3; ++k) {
                score.add(Voice::Keys, chord.beat + off, 0.4, inRange(pcs[k], 58), 0.55f);
            }
        }
        if (busy) {
            // 1 3 5 8 5 3 1 3, in eighths, from the celesta's register.
            static constexpr int kShape[8] = {0, 1, 2, 3, 2, 1, 0, 1};
            const int base = inRange(pcs[0], 72);
            const int steps = int(chord.beats * 2);
            for (int s = 0; s < steps; ++s) {
                const int k = kShape[s % 8];
                const int pitch = k == 3 ? base + 12 : inRange(pcs[std::size_t(k)], base);
                score.add(Voice::Bell, chord.beat + 0.5 * s, 0.45, pitch, 0.28f);
            }
        }
    }
}

void addDrums(Score& score, int firstBar, int bars, bool shaker)
{
    for (int b = firstBar; b < firstBar + bars; ++b) {
        const double bar = double(b * kBeatsPerBar);
        score.add(Voice::Kick, bar, 0.5, 0, 0.9f);
        score.add(Voice::Kick, bar + 2, 0.5, 0, 0.8f);
        score.add(Voice::Snap, bar + 1, 0.5, 0, 0.5f);
        score.add(Voice::Snap, bar + 3, 0.5, 0, 0.5f);
        for (int e = 0; e < 8; ++e) {
            score.add(Voice::Hat, bar + 0.5 * e, 0.25, 0, e % 2 ? 0.55f : 0.3f);
        }
        if (shaker) {
            for (int s = 0; s < 16; ++s) {
                score.add(Voice::Shaker, bar + 0.25 * s, 0.2, 0, s % 2 ? 0.2f : 0.35f);
            }
        }
    }
}

// The tune, eight eighths a bar.
constexpr const char* kMelodyA =
    "C5:1 E5:1 G5:2 E5:1 G5:1 C6:2 | C6:1 B5:1 A5:2 E5:2 r:1 E5:1 | "
    "F5:1 A5:1 C6:2 D6:1 C6:1 A5:2 | B5:1 A5:1 G5:1 A5:1 B5:2 D6:2 | "
    "C5:1 E5:1 G5:2 E5:1 G5:1 C6:2 | E6:2 D6:1 C6:1 A5:3 r:1 | "
    "F5:1 A5:1 D6:2 B5:1 A5:1 G5:2 | C6:4 r:2 E5:1 G5:1 |";
constexpr const char* kChordsA = "C | Am | F | G | C | Am | Dm G | C";

constexpr const char* kMelodyB =
    "A5:3 G5:1 F5:2 A5:2 | B5:3 A5:1 G5:2 B5:2 | "
    "E5:2 G5:2 B5:2 G5:1 B5:1 | C6:4 B5:2 A5:2 | "
    "D5:1 F5:1 A5:2 F5:1 A5:1 D6:2 | D6:2 C6:2 B5:2 A5:2 | "
    "G5:2 E5:2 C6:2 E6:2 | D6:3 C6:1 B5:2 G5:2 |";
constexpr const char* kChordsB = "F | G | Em | Am | Dm | G | C | G7";

// The return of A, its last two bars turned so that the loop lands on bar 1.
constexpr const char* kMelodyA2 =
    "C5:1 E5:1 G5:2 E5:1 G5:1 C6:2 | C6:1 B5:1 A5:2 E5:2 r:1 E5:1 | "
    "F5:1 A5:1 C6:2 D6:1 C6:1 A5:2 | B5:1 A5:1 G5:1 A5:1 B5:2 D6:2 | "
    "C5:1 E5:1 G5:2 E5:1 G5:1 C6:2 | E6:2 D6:1 C6:1 A5:2 C6:2 | "
    "D6:2 C6:1 A5:1 B5:2 G5:2 | C6:2 E5:1 G5:1 F5:1 E5:1 D5:1 B4:1 |";
constexpr const char* kChordsA2 = "C | Am | F | G | C | Am | Dm G | C G7";

} // namespace

Pcm makeTitleMusic()
{
    Score score(kMusicRate, kMusicBpm, kBeatsPerBar);
    // Balanced by ear-weighted loudness: the lead on top, the bass felt more than heard (low
    // notes sound quieter at the same level), the percussion a light tick under everything.
    score.setLevel(Voice::Lead, 0.8f, 0.25f);
    score.setLevel(Voice::Bell, 0.7f, 0.2f);
    score.setLevel(Voice::Bass, 0.43f);
    score.setLevel(Voice::Keys, 0.22f);
    score.setLevel(Voice::Kick, 0.38f);
    score.setLevel(Voice::Hat, 0.6f);
    score.setLevel(Voice::Snap, 1.0f);
    score.setLevel(Voice::Shaker, 0.6f);
    score.setEcho(0.75, 0.28f); // a dotted eighth

    constexpr double a = 0, b = 8 * kBeatsPerBar, a2 = 16 * kBeatsPerBar;
    score.addMelody(Voice::Lead, a, kMelodyA, 0.8f);
    score.addMelody(Voice::Lead, b, kMelodyB, 0.8f);
    score.addMelody(Voice::Lead, a2, kMelodyA2, 0.8f);
    score.addMelody(Voice::Bell, a2, kMelodyA2, 0.3f); // the celesta joins the last return

    addAccompaniment(score, parseChords(kChordsA, a), false);
    addAccompaniment(score, parseChords(kChordsB, b), true);
    addAccompaniment(score, parseChords(kChordsA2, a2), false);

    addDrums(score, 0, 8, false);
    addDrums(score, 8, 8, true);
    addDrums(score, 16, 8, false);
    // Little fills into the middle section and back into the top.
    score.add(Voice::Snap, 7 * kBeatsPerBar + 3.5, 0.5, 0, 0.35f);
    score.add(Voice::Snap, 23 * kBeatsPerBar + 3.5, 0.5, 0, 0.35f);

    Pcm music = score.renderLoop(kMusicBars * kBeatsPerBar);
    normalize(music, 0.89f); // about -1 dB, headroom for the MP3 encoder
    return music;
}

Pcm makeJingle(int which)
{
    Score score(kMusicRate, which == 3 ? 170 : which == 4 ? 160 : 150);
    score.setLevel(Voice::Lead, 0.8f, 0.2f);
    score.setLevel(Voice::Bell, 0.8f, 0.2f);
    score.setLevel(Voice::Bass, 0.45f);
    score.setLevel(Voice::Keys, 0.25f);
    score.setLevel(Voice::Marimba, 0.7f);
    score.setEcho(0.5, 0.2f);
    switch (which) {
    case 1: // a bell arpeggio climbing to the octave: ding ding ding DING
        score.addMelody(Voice::Bell, 0, "C6:1 E6:1 G6:1 C7:3", 0.9f);
        score.addMelody(Voice::Marimba, 0, "C5:1 E5:1 G5:1 C6:3", 0.6f);
        for (const int m : {60, 64, 67}) {
            score.add(Voice::Keys, 1.5, 1.5, m, 0.6f);
        }
        score.add(Voice::Bass, 1.5, 1.5, 48, 0.8f);
        break;
    case 2: // ta-ta-daa on the lead in G, sparkles over the long note
        score.addMelody(Voice::Lead, 0, "D5:1 D5:1 r:1 G5:4", 0.85f);
        score.addMelody(Voice::Bell, 1.5, "G5:0.5 B5:0.5 D6:0.5 G6:2.5", 0.5f);
        score.add(Voice::Bass, 1.5, 2, 43, 0.9f);
        for (const int m : {59, 62, 67}) {
            score.add(Voice::Keys, 1.5, 2, m, 0.5f);
        }
        break;
    case 3: // a bouncing marimba figure in D
        score.addMelody(Voice::Marimba, 0, "A4:1 D5:1 F#5:1 A5:1 F#5:1 D6:3", 0.85f);
        score.addMelody(Voice::Bell, 2.5, "D6:3", 0.45f);
        score.add(Voice::Bass, 0, 1, 50, 0.7f);
        score.add(Voice::Bass, 2.5, 1.5, 38, 0.9f);
        break;
    case 4: // a sparkle falling, then the lead rising in F
        score.addMelody(Voice::Bell, 0, "C7:0.5 A6:0.5 F6:0.5 C6:0.5", 0.6f);
        score.addMelody(Voice::Lead, 1, "A5:1 C6:1 F6:3", 0.8f);
        for (const int m : {65, 69, 72}) {
            score.add(Voice::Keys, 2, 1.5, m, 0.55f);
        }
        score.add(Voice::Bass, 2, 1.5, 41, 0.85f);
        break;
    default: throw std::invalid_argument("there are four jingles, not " + std::to_string(which));
    }
    Pcm jingle = score.renderOpen();
    // Keep the ring short: a jingle should be over in about a second and a half.
    const std::size_t keep = std::min(jingle.samples.size(), jingle.frames(2.0));
    jingle.samples.resize(keep);
    fadeEdges(jingle, 0.002, 0.25);
    normalize(jingle, 0.85f);
    return jingle;
}

} // namespace content
