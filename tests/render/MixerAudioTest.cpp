#include "platform/audio/MixerAudio.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

TEST(MixerAudio, MutedIsSilentAndQuiet)
{
    LogCapture log;
    MixerAudio audio(true);
    EXPECT_TRUE(audio.isSilent());
    audio.playMusic("lanlan.mp3", true);
    audio.pauseMusic();
    audio.playEffect("anjianyin.wav");
    EXPECT_TRUE(log.lines().empty());
}

// SDL's dummy driver is a device that plays nowhere: it works on machines with no sound card.
TEST(MixerAudio, MissingFilesAreLoggedOncePerFileAndSkipped)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FileUtils::shared().setSearchPaths({"/nonexistent"});
    LogCapture log;
    {
        MixerAudio audio;
        if (audio.isSilent()) {
            GTEST_SKIP() << "no audio device, not even SDL's dummy one";
        }
        audio.playEffect("anjianyin.wav");
        audio.playEffect("anjianyin.wav");
        audio.preloadEffect("jinbi.wav");
        audio.playMusic("lanlan.mp3", true);
        audio.pauseMusic();
        audio.resumeMusic();
        audio.playMusic("lanlan.mp3", false);
        audio.stopMusic();
    }
    EXPECT_EQ(log.count("anjianyin.wav"), 1u);
    EXPECT_EQ(log.count("jinbi.wav"), 1u);
    EXPECT_EQ(log.count("lanlan.mp3"), 1u);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerAudio, NoDeviceMeansSilenceLoggedOnce)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        MixerAudio audio;
        EXPECT_TRUE(audio.isSilent());
        audio.playEffect("anjianyin.wav");
        audio.playMusic("lanlan.mp3", true);
    }
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("AUDIO:"));
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
