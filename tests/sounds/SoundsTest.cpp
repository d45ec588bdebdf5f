// The generated interface sounds, jingles and title music, loaded the way the game's mixer
// loads them.
#include "sounds/Decoded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace soundtest;

namespace {

struct SoundCase {
    const char* name;
    double minSecs, maxSecs;
};

// Interface sounds are a fraction of a second; the wardrobe jingles one or two seconds.
const SoundCase kSounds[] = {
    {"anjianyin.wav", 0.05, 1.0}, {"huadongyin.wav", 0.05, 1.0},  {"camera_click.wav", 0.05, 1.0},
    {"jinbi.wav", 0.05, 1.0},     {"yichuanjian.wav", 0.05, 1.0}, {"yichuhuadong.wav", 0.05, 1.0},
    {"buy1.mp3", 1.0, 2.5},       {"buy2.mp3", 1.0, 2.5},         {"buy3.mp3", 1.0, 2.5},
    {"buy4.mp3", 1.0, 2.5},
};

void PrintTo(const SoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundFiles : public ::testing::TestWithParam<SoundCase> {};

Decoded decodeOrFail(const std::string& name)
{
    std::string why;
    const auto d = decode(assetPath(name), &why);
    if (!d) {
        ADD_FAILURE() << name << " does not load: " << why;
        return {};
    }
    return *d;
}

} // namespace

TEST_P(SoundFiles, LoadsWithItsLengthAndNoClickAtEitherEnd)
{
    const SoundCase& c = GetParam();
    const Decoded d = decodeOrFail(c.name);
    ASSERT_FALSE(d.samples.empty()) << c.name;
    EXPECT_GE(d.seconds(), c.minSecs) << c.name;
    EXPECT_LE(d.seconds(), c.maxSecs) << c.name;
    EXPECT_GT(peak(d.samples), 0.2f) << c.name << " is all but silent";
    EXPECT_LT(peak(d.samples), 0.99f) << c.name << " reaches full scale, it probably clips";
    // A sound that starts or stops away from zero clicks when it is played.
    EXPECT_LT(std::fabs(d.samples.front()), 0.02f) << c.name;
    EXPECT_LT(std::fabs(d.samples.back()), 0.02f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Generated, SoundFiles, ::testing::ValuesIn(kSounds), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '.', '_');
    return n;
});

TEST(SlideSound, IsASoftShapedSwishRatherThanPlainNoise)
{
    const Decoded swish = decodeOrFail("huadongyin.wav");
    ASSERT_GT(swish.samples.size(), 4 * kSpectrumFrame);
    // White noise of the same length and level, measured the same way: what a hiss would score.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-0.5f, 0.5f);
    std::vector<float> hiss(swish.samples.size());
    for (float& v : hiss) {
        v = uniform(random);
    }
    const double hissFlatness = spectralFlatness(powerSpectrum(hiss), swish.rate, 100, 16000);
    const auto power = powerSpectrum(swish.samples);
    const double flatness = spectralFlatness(power, swish.rate, 100, 16000);
    EXPECT_LT(flatness, 0.25 * hissFlatness) << "its spectrum is nearly as flat as white noise's";
    // Soft: its energy sits low and mid, not in the hiss band a plain noise puts it in.
    EXPECT_LT(spectralCentroid(power, swish.rate), 3000.0);
    // It swells in and dies away rather than starting and stopping at full loudness.
    const std::size_t edge = std::size_t(0.02 * swish.rate), n = swish.samples.size();
    float loudest = 0;
    for (std::size_t at = 0; at + edge <= n; at += edge / 2) {
        loudest = std::max(loudest, rms(swish.samples, at, at + edge));
    }
    EXPECT_LT(rms(swish.samples, 0, edge), 0.5f * loudest) << "it starts at full loudness";
    EXPECT_LT(rms(swish.samples, n - edge, n), 0.3f * loudest) << "it stops short";
}

TEST(Jingles, AreFourDifferentMotifs)
{
    std::vector<Decoded> jingles;
    for (int k = 1; k <= 4; ++k) {
        jingles.push_back(decodeOrFail("buy" + std::to_string(k) + ".mp3"));
        ASSERT_FALSE(jingles.back().samples.empty());
    }
    // Normalised correlation at zero lag: a jingle written twice would come out near 1.
    for (std::size_t a = 0; a < jingles.size(); ++a) {
        for (std::size_t b = a + 1; b < jingles.size(); ++b) {
            const auto& x = jingles[a].samples;
            const auto& y = jingles[b].samples;
            const std::size_t n = std::min(x.size(), y.size());
            double xy = 0, xx = 0, yy = 0;
            for (std::size_t i = 0; i < n; ++i) {
                xy += double(x[i]) * y[i];
                xx += double(x[i]) * x[i];
                yy += double(y[i]) * y[i];
            }
            EXPECT_LT(std::fabs(xy) / std::sqrt(xx * yy), 0.5) << "buy" << a + 1 << " and buy" << b + 1;
        }
    }
}

class TitleMusic : public ::testing::Test {
protected:
    void SetUp() override
    {
        music_ = decodeOrFail("lanlan.mp3");
        ASSERT_FALSE(music_.samples.empty());
    }
    Decoded music_;
};

TEST_F(TitleMusic, PlaysAsLoopingMusicForHalfAMinuteToAMinute)
{
    EXPECT_GE(music_.seconds(), 30.0);
    EXPECT_LE(music_.seconds(), 60.0);

    Mix_Music* streamed = Mix_LoadMUS(assetPath("lanlan.mp3").c_str());
    ASSERT_NE(streamed, nullptr) << Mix_GetError();
    // The streaming decoder (what the game loops) and the whole-file one agree on the length.
    EXPECT_NEAR(Mix_MusicDuration(streamed), music_.seconds(), 0.05);
    EXPECT_EQ(Mix_PlayMusic(streamed, -1), 0) << Mix_GetError();
    Mix_HaltMusic();
    Mix_FreeMusic(streamed);
}

TEST_F(TitleMusic, LoopsWithoutASeam)
{
    const auto& x = music_.samples;
    const std::size_t n = x.size();
    const std::size_t window = std::size_t(0.005 * music_.rate);
    // The biggest step between neighbouring samples just before and just after the loop point.
    float localStep = 0;
    for (std::size_t i = 1; i < window; ++i) {
        localStep = std::max({localStep, std::fabs(x[i] - x[i - 1]), std::fabs(x[n - i] - x[n - i - 1])});
    }
    // Across a continuous seam the step is one step among the others; a cut-off tail or a
    // missing echo makes it the biggest one around.
    const float seamStep = std::fabs(x.front() - x.back());
    EXPECT_LE(seamStep, localStep) << "the waveform jumps by " << seamStep << " where the loop starts again";

    // No gap of silence at either end (a decoder that kept the encoder's delay or padding would
    // leave one): the first and last 20 ms are as alive as the music around them.
    const std::size_t edge = std::size_t(0.02 * music_.rate);
    const float whole = rms(x);
    EXPECT_GT(rms(x, 0, edge), 0.1f * whole);
    EXPECT_GT(rms(x, n - edge, n), 0.1f * whole);
}

TEST_F(TitleMusic, StaysAudibleThroughoutWithoutClipping)
{
    // No second of the loop falls silent (a part that lost its notes, a stretch left empty).
    const std::size_t second = std::size_t(music_.rate);
    for (std::size_t at = 0; at + second <= music_.samples.size(); at += second) {
        EXPECT_GT(rms(music_.samples, at, at + second), 0.03f) << "second " << at / second << " is nearly silent";
    }
    EXPECT_LT(peak(music_.samples), 0.99f) << "the tune clips";
}
