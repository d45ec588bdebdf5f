// The dialogue voices: one for every speaker and expression the task scripts use, each a short
// spoken interjection in the speaker's own voice.
#include "sounds/Decoded.h"

#include <gtest/gtest.h>

#ifdef VESTIRO_HAVE_MANIFEST
#include "content/gen/common/Manifest.h"
#endif

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace soundtest;

namespace {

// Fundamental frequency of the loudest 60 ms of a voice, by autocorrelation over 70..900 Hz.
double pitchOf(const Decoded& d)
{
    const std::size_t window = std::size_t(0.06 * d.rate);
    // Two windows (120 ms) leave room for one window plus the longest lag, about 14 ms, so the
    // subtraction for `from` below cannot wrap around.
    if (d.samples.size() < window * 2) {
        return 0;
    }
    std::size_t best = 0;
    float bestLevel = -1;
    // Windows overlap by three quarters, so the loudest stretch is found to within 15 ms.
    for (std::size_t at = 0; at + window <= d.samples.size(); at += window / 4) {
        const float level = rms(d.samples, at, at + window);
        if (level > bestLevel) {
            bestLevel = level;
            best = at;
        }
    }
    // A lag is one period in samples: at 44100 Hz, 900 Hz gives 49 and 70 Hz gives 630.
    const std::size_t minLag = std::size_t(d.rate / 900), maxLag = std::size_t(d.rate / 70);
    // The correlation reads up to `from + window + maxLag`, so a loud stretch near the end is
    // moved back to stay inside the samples.
    const std::size_t from = std::min(best, d.samples.size() - window - maxLag);
    double bestScore = -1;
    std::size_t bestLag = 0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = from; i < from + window; ++i) {
            xy += double(d.samples[i]) * d.samples[i + lag];
            xx += double(d.samples[i]) * d.samples[i];
            yy += double(d.samples[i + lag]) * d.samples[i + lag];
        }
        // Dividing by the energy of both stretches keeps a fading voice from favouring short lags;
        // the tiny term avoids dividing by zero in silence.
        const double score = xy / std::sqrt(xx * yy + 1e-12);
        // Prefer the shortest lag that is nearly as good, so an octave below does not win.
        if (score > bestScore * 1.08) {
            // At 44100 Hz a 300 Hz voice matches at lags 147 and 294; if 147 scores 0.90, 294
            // would need more than 0.972 to replace it.
            bestScore = score;
            bestLag = lag;
        }
    }
    return bestLag ? double(d.rate) / double(bestLag) : 0;
}

} // namespace

#ifdef VESTIRO_HAVE_MANIFEST

class ScriptVoices : public ::testing::Test {
protected:
    // Loaded once and shared by the tests of the suite, which only read it.
    static void SetUpTestSuite() { manifest_ = content::loadManifest(VESTIRO_CONTENT_DIR); }
    static content::Manifest manifest_;
};

content::Manifest ScriptVoices::manifest_;

TEST_F(ScriptVoices, EveryLineThatSpeaksHasItsVoice)
{
    std::set<std::string> checked;
    for (const auto& task : manifest_.tasks) {
        for (const auto& line : task.lines) {
            const std::string file = content::voiceFileFor(line);
            // An empty name means the line has no voice; a failed insert means the file was
            // already checked for an earlier line.
            if (file.empty() || !checked.insert(file).second) {
                continue;
            }
            std::string why;
            const auto voice = decode(assetPath(file), &why);
            // Must end the test on failure, since the checks below dereference `voice`.
            ASSERT_TRUE(voice) << file << " (task " << task.index << ", " << line.name << "): " << why;
            EXPECT_GE(voice->seconds(), 0.2) << file;
            EXPECT_LE(voice->seconds(), 2.5) << file;
            EXPECT_GT(peak(voice->samples), 0.2f) << file << " is all but silent";
            EXPECT_LT(std::fabs(voice->samples.front()), 0.02f) << file << " starts with a click";
            EXPECT_LT(std::fabs(voice->samples.back()), 0.02f) << file << " ends with a click";
        }
    }
    // Without this, scripts with no voiced line would pass with nothing checked.
    EXPECT_FALSE(checked.empty()) << "the scripts name no voiced speaker at all";
}

TEST_F(ScriptVoices, TheCatSpeaksHigherThanTheHeroineAndTheBoysLower)
{
    // Average pitch per speaker over the voices the scripts use.
    std::map<std::string, std::vector<double>> pitches;
    std::set<std::string> seen;
    for (const auto& task : manifest_.tasks) {
        for (const auto& line : task.lines) {
            const std::string file = content::voiceFileFor(line);
            // Each file counts once, so a voice used on many lines does not weigh more in its
            // speaker's average.
            if (file.empty() || !seen.insert(file).second) {
                continue;
            }
            const std::string speaker = content::voiceIdFor(line.name);
            // A file that does not load is left out here; the test above reports it.
            if (const auto voice = decode(assetPath(file), nullptr)) {
                pitches[speaker].push_back(pitchOf(*voice));
            }
        }
    }
    auto mean = [&](const std::string& id) {
        // Looking up an unheard speaker adds an empty list, which gives a mean of 0.
        const auto& v = pitches[id];
        double sum = 0;
        for (const double p : v) {
            sum += p;
        }
        return v.empty() ? 0.0 : sum / double(v.size());
    };
    const double cat = mean("damiao"), heroine = mean("sulanlan");
    if (cat == 0 || heroine == 0) {
        GTEST_SKIP() << "the scripts do not let both the cat and the heroine speak";
    }
    EXPECT_GT(cat, heroine);
    for (const char* boy : {"jiangchuannan", "shaonian"}) {
        // A boy with no measured voice has mean 0 and is passed over, as 0 would otherwise count
        // as lower than the heroine.
        if (const double p = mean(boy); p > 0) {
            EXPECT_LT(p, heroine) << boy;
        }
    }
}

#else

// Leaves a visible skip in builds where the manifest tests are compiled out.
TEST(ScriptVoices, NeedTheManifestLibrary)
{
    GTEST_SKIP() << "built without the content generator's library; the plain build checks the voices";
}

#endif
