// The small services of the core: the seedable random source, the local clock, the audio facade.
#include "platform/audio/Audio.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Random, ASeedMakesTheDrawsReproducible)
{
    // Reseeding at the start of each call puts the shared source in a known state, so the eight
    // values depend on the seed alone and not on what ran before.
    const auto draws = [](std::uint64_t seed) {
        seedRandom(seed);
        std::vector<std::uint32_t> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(random32());
        return values;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
    EXPECT_NE(draws(0), std::vector<std::uint32_t>(8, 0)); // a zero seed still draws
}

TEST(LocalClock, ParsesOnlyRealMoments)
{
    const std::vector<std::pair<const char*, bool>> cases = {
        {"2024-01-01 00:00", true},   {"2024-02-29 23:59", true},
        {"2023-02-29 12:00", false},  {"2024-13-01 10:00", false},
        {"2024-01-01 24:00", false},  {"2024-01-01", false},
        {"2024-01-01 10:00x", false}, {"", false},
    };
    for (const auto& [text, valid] : cases) {
        // The text is streamed into the failure message, since the line number alone would not
        // tell which row went wrong.
        EXPECT_EQ(LocalClock::parse(text).has_value(), valid) << text;
    }
}

TEST(LocalClock, AFixedClockRunsOnWithGameTime)
{
    LocalClock& clock = LocalClock::shared();
    clock.startAt(*LocalClock::parse("2024-03-01 23:59"));
    EXPECT_EQ(clock.dayOfYear(), 31 + 29); // 0-based: March 1st of a leap year
    // From 23:59:00, 59.5 seconds still leave minute 59; one more second makes it 00:00:00.5 on
    // the 2nd, so fractions have to add up across calls.
    clock.advance(59.5);
    EXPECT_EQ(clock.now().tm_min, 59);
    clock.advance(1.0);
    EXPECT_EQ(clock.now().tm_mday, 2);
    EXPECT_EQ(clock.now().tm_hour, 0);
    clock.followSystem();
    EXPECT_FALSE(clock.isFixed());
}

TEST(Audio, CallsReachTheInstalledBackEndOnly)
{
    Audio& audio = Audio::shared();
    auto previous = audio.setBackend(nullptr);
    audio.playEffect("anjianyin.wav"); // no back end: silent, nothing breaks

    auto recording = std::make_unique<RecordingAudio>();
    // Ownership moves into the facade below, so this plain pointer is good only until the last
    // line puts the earlier back end in place again.
    RecordingAudio* calls = recording.get();
    audio.setBackend(std::move(recording));
    audio.playBackgroundMusic("lanlan.mp3");
    audio.preloadEffect("jinbi.wav");
    audio.playEffect("jinbi.wav");
    audio.pauseBackgroundMusic();
    // Four calls leave three entries: preloading is not recorded, and the effect count is 1 for
    // the same reason.
    EXPECT_EQ(calls->calls(), (std::vector<std::string>{"music lanlan.mp3 loop", "effect jinbi.wav", "music pause"}));
    EXPECT_EQ(calls->effectCount(), 1u);
    audio.setBackend(std::move(previous));
}
