// Which voice files the scripts ask for: each once, none for narration, never a path.
#ifdef VESTIRO_HAVE_MANIFEST

#include "content/gen/audio/Voices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Puts all the speakers in one task, in the order given, with the same text on each line, so that
// only name and expression can change the result.
content::Manifest scriptOf(const std::vector<std::pair<std::string, std::string>>& speakers)
{
    content::Manifest manifest;
    content::TaskDef task;
    task.index = 7;
    for (const auto& [name, expression] : speakers) {
        task.lines.push_back({name, expression, "……"});
    }
    manifest.tasks.push_back(task);
    return manifest;
}

} // namespace

TEST(VoiceRequests, AskForEachVoiceOnceAndNoneForNarration)
{
    // Six lines give four requests: the second 苏蓝蓝 with "1" is a repeat and 学校广播 gets no voice. 路人
    // has an empty expression too, yet gets one, so an empty expression alone does not mean
    // narration.
    const auto requests = content::voicesNeeded(scriptOf({
        {"苏蓝蓝", "1"},
        {"学校广播", ""},
        {"大喵", "2"},
        {"苏蓝蓝", "1"},
        {"路人", ""},
        {"大喵", "12"},
    }));
    // Must stop the test on a mismatch, since the loop below indexes expected by the size of
    // requests.
    ASSERT_EQ(requests.size(), 4u);
    const struct {
        const char* file;
        const char* id;
        const char* expression;
    } expected[] = {
        {"voicesulanlan1.wav", "sulanlan", "1"},
        {"voicedamiao2.wav", "damiao", "2"},
        {"voice路人.wav", "路人", ""},
        {"voicedamiao12.wav", "damiao", "12"},
    };
    // Compares by position, so requests must come in order of first use.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].file, expected[i].file);
        EXPECT_EQ(requests[i].id, expected[i].id);
        EXPECT_EQ(requests[i].expression, expected[i].expression);
    }
}

TEST(VoiceRequests, RefuseASpeakerNameThatWouldMakeAPath)
{
    for (const char* name : {"../路人", "店员/老板", "a\\b"}) {
        EXPECT_THROW(content::voicesNeeded(scriptOf({{name, ""}})), std::runtime_error) << name;
    }
}

TEST(VoiceStyles, OtherSpeakersSoundLikeWhoTheirNameSays)
{
    // Voice variants are "f..." (or the old woman's "grandma") for women's voices, "m..." for men's.
    const struct {
        const char* id;
        char kind;
    } cases[] = {
        {"奶奶", 'f'}, {"外婆", 'f'}, {"邻居阿姨", 'f'}, {"女店员", 'f'},
        {"爷爷", 'm'}, {"外公", 'm'}, {"搬家师傅", 'm'}, {"王叔叔", 'm'},
    };
    // "grandma" needs its own case: its first letter would give 'g', which matches neither kind.
    auto kindOf = [](const std::string& variant) { return variant == "grandma" ? 'f' : variant[0]; };
    for (const auto& c : cases) {
        EXPECT_EQ(kindOf(content::voiceStyleFor(c.id).variant), c.kind) << c.id;
    }
    EXPECT_LT(content::voiceStyleFor("爷爷").pitch, content::voiceStyleFor("奶奶").pitch);
}

#endif
