#pragma once
// DialogueSpeakers: who speaks a task's dialogue line, by the display name the line gives, and
// what the dialogue shows and plays for them: the voice ("voice" + id + expression + ".wav") and
// the portrait frame (name + expression + ".png" in "duihuabiaoqing-hd.plist") with its place.
// Written once for the task dialogue and for the content generator, which makes every voice and
// portrait the scripts ask for. Header only, no engine types; any thread.
//
// The first speaker whose name starts the line's name wins. The heroine has a portrait of her
// own at a fixed place at the top; the others share the speaker portrait at the bottom, each
// at a place of its own. A name starting with "学校" is narration: no voice, no portrait. Any
// other name is a speaker without a portrait whose voice id is the name itself.
#include <array>
#include <string>
#include <string_view>

namespace DialogueSpeakers {

struct Speaker {
    std::string_view prefix;
    std::string_view voiceId;
    bool heroine;
    float x, y; // the speaker portrait's top-left corner, design points (the heroine: unused)
};

inline constexpr std::array<Speaker, 6> kSpeakers = {{
    {"大喵", "damiao", false, 380, 492},
    {"姐姐", "jiejie", false, 393, 476},
    {"江川南", "jiangchuannan", false, 399, 497},
    {"设计师", "shejishi", false, 384, 489},
    {"少年", "shaonian", false, 392, 492},
    {"苏蓝蓝", "sulanlan", true, 0, 0},
}};
inline constexpr std::string_view kNarrationPrefix = "学校";
inline constexpr std::string_view kHeroineVoiceId = "sulanlan";

// The heroine portrait's top-left corner, and what both portraits show before the first line.
inline constexpr float kHeroineX = 22, kHeroineY = 120;
inline constexpr const char* kFirstHeroineFrame = "苏蓝蓝1.png";
inline constexpr const char* kFirstSpeakerFrame = "大喵2.png";
inline constexpr const char* kPortraitSheet = "duihuabiaoqing-hd.plist";

constexpr bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

constexpr bool isNarration(std::string_view name)
{
    return startsWith(name, kNarrationPrefix);
}

// The table's speaker of a name; none for narration and names the table does not know.
constexpr const Speaker* speakerOf(std::string_view name)
{
    if (isNarration(name)) {
        return nullptr;
    }
    for (const Speaker& speaker : kSpeakers) {
        if (startsWith(name, speaker.prefix)) {
            return &speaker;
        }
    }
    return nullptr;
}

// The voice id: the table's, the name itself for a name it does not know, "" for narration.
inline std::string voiceIdOf(std::string_view name)
{
    if (isNarration(name)) {
        return {};
    }
    const Speaker* speaker = speakerOf(name);
    return std::string(speaker ? speaker->voiceId : name);
}

// The voice file of a line; "" for narration.
inline std::string voiceFileOf(std::string_view name, std::string_view expression)
{
    const std::string id = voiceIdOf(name);
    return id.empty() ? std::string() : "voice" + id + std::string(expression) + ".wav";
}

// The portrait frame of a line; "" for a name without a portrait.
inline std::string portraitFrameOf(std::string_view name, std::string_view expression)
{
    return speakerOf(name) ? std::string(name) + std::string(expression) + ".png" : std::string();
}

} // namespace DialogueSpeakers
