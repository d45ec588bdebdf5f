// The dialogue voices: one for every speaker and expression the task scripts use, each a short
// spoken interjection in the speaker's own voice.
#include "sounds/Decoded.h"

#include <gtest/gtest.h>

#ifdef VESTIRO_HAVE_MANIFEST
#include "content/gen/common/Manifest.h"
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace soundtest;

namespace {

// The period of one 60 ms window of a voice, by autocorrelation over 70..900 Hz: the shortest
// lag whose peak is nearly as good as the best one (a multiple of the period scores as well, an
// octave below; a formant's ripple at a short lag scores less). 0 for a window that is not
// voiced (a breath, a hiss), whose best score is low.
double windowPitch(const Decoded& d, std::size_t from, std::size_t window)
{
    const std::size_t minLag = std::size_t(d.rate / 900), maxLag = std::size_t(d.rate / 70);
    std::vector<double> score(maxLag + 2, -1.0);
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = from; i < from + window; ++i) {
            xy += double(d.samples[i]) * d.samples[i + lag];
            xx += double(d.samples[i]) * d.samples[i];
            yy += double(d.samples[i + lag]) * d.samples[i + lag];
        }
        score[lag] = xy / std::sqrt(xx * yy + 1e-12);
    }
    const double top = *std::max_element(score.begin(), score.end());
    if (top < 0.6) {
        return 0;
    }
    for (std::size_t lag = minLag + 1; lag <= maxLag; ++lag) {
        if (score[lag] >= 0.9 * top && score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1]) {
            return double(d.rate) / double(lag);
        }
    }
    return 0;
}

// Fundamental frequency of a voice: the median over its loud, voiced windows.
double pitchOf(const Decoded& d)
{
    const std::size_t window = std::size_t(0.06 * d.rate), maxLag = std::size_t(d.rate / 70);
    if (d.samples.size() < window * 2 + maxLag) {
        return 0;
    }
    float loudest = 0;
    for (std::size_t at = 0; at + window <= d.samples.size(); at += window / 2) {
        loudest = std::max(loudest, rms(d.samples, at, at + window));
    }
    std::vector<double> pitches;
    for (std::size_t at = 0; at + window + maxLag <= d.samples.size(); at += window / 2) {
        if (rms(d.samples, at, at + window) >= 0.4f * loudest) {
            if (const double p = windowPitch(d, at, window); p > 0) {
                pitches.push_back(p);
            }
        }
    }
    if (pitches.empty()) {
        return 0;
    }
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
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
            if (file.empty() || !seen.insert(file).second) {
                continue;
            }
            const std::string speaker = content::voiceIdFor(line.name);
            if (const auto voice = decode(assetPath(file), nullptr)) {
                pitches[speaker].push_back(pitchOf(*voice));
            }
        }
    }
    auto mean = [&](const std::string& id) {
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
        if (const double p = mean(boy); p > 0) {
            EXPECT_LT(p, heroine) << boy;
        }
    }
}

TEST_F(ScriptVoices, TheTwoGrandmothersHaveVoicesOfTheirOwn)
{
    // 奶奶 and 外婆 both come on as a grandmother calling out; the player must hear who it is.
    const auto paternal = decode(assetPath("voice奶奶.wav"), nullptr);
    const auto maternal = decode(assetPath("voice外婆.wav"), nullptr);
    if (!paternal || !maternal) {
        GTEST_SKIP() << "the scripts do not let both grandmothers speak";
    }
    const double paternalPitch = pitchOf(*paternal), maternalPitch = pitchOf(*maternal);
    ASSERT_GT(paternalPitch, 0) << "no voiced sound in voice奶奶.wav";
    ASSERT_GT(maternalPitch, 0) << "no voiced sound in voice外婆.wav";
    const double pitchRatio = maternalPitch / paternalPitch;
    const double brightnessRatio = spectralCentroid(powerSpectrum(maternal->samples), maternal->rate) /
                                   spectralCentroid(powerSpectrum(paternal->samples), paternal->rate);
    // A minor third apart in pitch, or as far apart in brightness.
    EXPECT_TRUE(std::fabs(std::log(pitchRatio)) > std::log(1.2) || std::fabs(std::log(brightnessRatio)) > std::log(1.2))
        << "pitch ratio " << pitchRatio << ", brightness ratio " << brightnessRatio;
}

#else

// Leaves a visible skip in builds where the manifest tests are compiled out.
TEST(ScriptVoices, NeedTheManifestLibrary)
{
    GTEST_SKIP() << "built without the content generator's library; the plain build checks the voices";
}

#endif
