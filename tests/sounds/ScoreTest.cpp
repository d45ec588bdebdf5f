// The sequencer the music and jingles are written with: note names, the melody text and its bar
// check, and the loop rendering that folds ringing notes and echoes back onto the start.
#include "content/gen/audio/Score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using content::Score;
using content::Voice;

TEST(NoteNames, GiveTheirMidiNumbers)
{
    const struct {
        const char* name;
        int midi;
    } cases[] = {
        {"C4", 60}, {"A4", 69}, {"B3", 59}, {"F#5", 78}, {"Bb3", 58}, {"C0", 12}, {"G9", 127},
        {"", -1},   {"H4", -1}, {"C", -1},  {"C#", -1},  {"C44", -1}, {"c4", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content::midiOf(c.name), c.midi) << '"' << c.name << '"';
    }
}

TEST(Melody, PlacesNotesAndRestsInEighths)
{
    Score score(8000, 120);
    const double end = score.addMelody(Voice::Lead, 4, "C5:1 r:2 E5:5 | G5:0.5", 0.7f, 12);
    ASSERT_EQ(score.notes().size(), 3u);
    EXPECT_DOUBLE_EQ(score.notes()[0].beat, 4.0);
    EXPECT_EQ(score.notes()[0].midi, 84); // transposed an octave
    EXPECT_DOUBLE_EQ(score.notes()[1].beat, 5.5);
    EXPECT_DOUBLE_EQ(score.notes()[1].beats, 2.5);
    EXPECT_DOUBLE_EQ(score.notes()[2].beat, 8.0);
    EXPECT_DOUBLE_EQ(end, 8.25);
}

TEST(Melody, RefusesBadTokensAndMiscountedBars)
{
    for (const char* text : {"C5", "C5:", "C5:x", "C5:0", "X5:1", "C5:1 | D5:1", "C5:7 |"}) {
        Score score(8000, 120);
        EXPECT_THROW(score.addMelody(Voice::Lead, 0, text, 1.0f), std::invalid_argument) << text;
    }
    Score score(8000, 120);
    EXPECT_NO_THROW(score.addMelody(Voice::Lead, 0, "C5:8 | D5:4 E5:4 |", 1.0f));
}

TEST(LoopRendering, FoldsWhatRingsPastTheEndOntoTheStart)
{
    // A bell struck on the last beat of a two-bar loop, with an echo: rendered open it rings on
    // past the end; as a loop that ring must sit at the start, sample for sample.
    Score score(8000, 120);
    score.setLevel(Voice::Bell, 1.0f, 0.5f);
    score.setEcho(0.5, 0.3f);
    score.add(Voice::Bell, 7, 0.5, 72, 1.0f);
    const content::Pcm open = score.renderOpen();
    const content::Pcm loop = score.renderLoop(8);
    const std::size_t n = score.sampleAt(8);
    ASSERT_EQ(loop.samples.size(), n);
    ASSERT_GT(open.samples.size(), n) << "the fixture should ring past the loop's end";

    std::vector<double> folded(n, 0.0);
    for (std::size_t i = 0; i < open.samples.size(); ++i) {
        folded[i % n] += open.samples[i];
    }
    double worst = 0, loudest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        worst = std::max(worst, std::fabs(folded[i] - loop.samples[i]));
        loudest = std::max(loudest, std::fabs(folded[i]));
    }
    // The echo filter starts from rest in the open render but runs on from the end of the loop
    // in the folded one, so the two agree closely rather than exactly.
    EXPECT_LT(worst, 0.02 * loudest);
    EXPECT_GT(std::fabs(loop.samples[score.sampleAt(0.25)]), 0.01) << "nothing rings at the loop's start";
    // And it is continuous across the seam: the last sample leads into the first.
    EXPECT_LT(std::fabs(loop.samples.front() - loop.samples.back()), 0.2 * loudest);
}
