#include "content/gen/audio/Voices.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

namespace content {

namespace {

constexpr const char* kMandarin = "cmn-latn-pinyin";

// The interjection of each expression number, for everyone but the cat. Expressions beyond
// the table wrap round; a line without an expression gets the plain "诶" of someone calling.
// Only the last mark ends a clause: inside, a comma keeps the synthesiser's pause short.
constexpr const char* kInterjection[] = {
    "a1, shen2 me?",      // 0: 啊？什么？
    "en4, hao3!",         // 1: 嗯，好！
    "hei1 hei1 hei1",     // 2: 嘿嘿嘿
    "wa1, wa1 sai1!",     // 3: 哇！哇塞！
    "heng4, zhen1 shi4.", // 4: 哼！真是。
    "wu1 wu1 wu1...",     // 5: 呜呜呜……
    "ai1 ya1 ya1!",       // 6: 哎呀呀！
    "ha1 ha1 ha1!",       // 7: 哈哈哈！
    "o4, shi4 ma1?",      // 8: 哦？是吗？
    "ye1, tai4 hao3 le!", // 9: 耶！太好了！
};
constexpr const char* kCallOut = "ei1, ni3 hao3!"; // 诶，你好！

// The cat answers in miaows.
constexpr const char* kCatInterjection[] = {
    "miao1, shen2 me?",  // 0: 喵？什么？
    "miao1, en4!",       // 1: 喵！嗯！
    "hei1 hei1, miao1",  // 2: 嘿嘿，喵
    "miao1 wa1, miao1!", // 3: 喵哇！喵！
    "heng4, miao1.",     // 4: 哼，喵。
    "miao1 wu1 wu1...",  // 5: 喵呜呜……
    "ai1 ya1, miao1!",   // 6: 哎呀，喵！
    "miao1 ha1 ha1!",    // 7: 喵哈哈！
    "o4, miao1?",        // 8: 哦？喵？
    "miao1 ye1!",        // 9: 喵耶！
};
constexpr const char* kCatCallOut = "miao1 miao1!"; // 喵喵！

int synthCallback(short* wav, int count, espeak_EVENT* events);

struct Synthesiser {
    int rate = 0;
    std::vector<short> collected;

    Synthesiser()
    {
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            throw std::runtime_error("VOICE: espeak-ng could not start (is espeak-ng-data installed?)");
        }
        espeak_SetSynthCallback(synthCallback);
    }
};

Synthesiser& synthesiser()
{
    static Synthesiser s;
    return s;
}

int synthCallback(short* wav, int count, espeak_EVENT*)
{
    if (wav && count > 0) {
        auto& out = synthesiser().collected;
        out.insert(out.end(), wav, wav + count);
    }
    return 0; // go on
}

// The synthesiser's breath noise (the f2, f3 and f5 variants) is drawn from the C library's
// rand(), one generator for the whole process. Other libraries in the process draw from it too:
// espeak-ng probes PulseAudio when it starts, and the PulseAudio client takes twelve numbers to
// name its runtime folder the first time it runs for a user (a fresh machine, a new HOME).
// Seeding before every line with its file name makes the voices depend on the manifest only.
unsigned noiseSeedFor(const std::string& file)
{
    unsigned hash = 2166136261u;
    for (const unsigned char c : file) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

std::size_t expressionIndex(const std::string& expression)
{
    // Expressions are digits; use the number's last digit.
    return std::size_t(expression.back() - '0') % 10;
}

} // namespace

std::vector<VoiceRequest> voicesNeeded(const Manifest& manifest)
{
    std::vector<VoiceRequest> requests;
    std::set<std::string> seen;
    for (const TaskDef& task : manifest.tasks) {
        for (const DialogueLine& line : task.lines) {
            const std::string file = voiceFileFor(line);
            if (file.empty() || !seen.insert(file).second) {
                continue;
            }
            // The game asks for the file by this name in the asset folder; a speaker name that
            // made it a path would write outside the voices.
            if (file.find_first_of("/\\") != std::string::npos || file.find("..") != std::string::npos) {
                throw std::runtime_error("VOICE: task " + std::to_string(task.index) + ": the speaker name \"" +
                                         line.name + "\" cannot be a file name");
            }
            requests.push_back({file, voiceIdFor(line.name), line.expression});
        }
    }
    return requests;
}

VoiceStyle voiceStyleFor(const std::string& id)
{
    if (id == "sulanlan")
        return {"f2", 72, 75, 165, 1.06}; // bright and lively
    if (id == "damiao")
        return {"f5", 92, 95, 190, 1.22}; // high and cheeky
    if (id == "jiejie")
        return {"f1", 50, 45, 145, 1.0}; // warm, unhurried
    if (id == "jiangchuannan")
        return {"m3", 38, 45, 155, 1.0}; // a young man's low voice
    if (id == "shaonian")
        return {"m1", 46, 60, 170, 1.0}; // a boy, lower than the girls
    if (id == "shejishi")
        return {"f4", 62, 35, 195, 1.0}; // crisp and quick
    // Anyone else: the name usually says who they are (grandma, an uncle, a shop assistant);
    // the first hint found decides, in this order so that 外婆 is taken as 婆, not as 外.
    struct Hint {
        const char* part;
        VoiceStyle style;
    };
    static const Hint kHints[] = {
        // The grandmothers must not sound alike: 奶奶 old, low and slow, her voice a little
        // shaky; 外婆 (any 婆) brighter, quicker and livelier, each with her own greeting.
        {"奶奶", {"grandma", 28, 30, 120, 1.0, "ai1 yo1, lan2 lan2 ya1."}}, // 哎哟，蓝蓝呀。
        {"婆", {"f4", 72, 85, 165, 1.0, "lan2 lan2, kuai4 lai2!"}},       // 蓝蓝，快来！
        {"爷", {"m3", 22, 35, 125, 1.0}},
        {"外公", {"m3", 22, 35, 125, 1.0}}, {"阿姨", {"f1", 50, 50, 150, 1.0}}, {"妈", {"f1", 50, 50, 150, 1.0}},
        {"姨", {"f1", 50, 50, 150, 1.0}},   {"女", {"f3", 58, 55, 165, 1.0}},   {"小姐", {"f3", 58, 55, 165, 1.0}},
        {"叔", {"m2", 32, 45, 155, 1.0}},   {"爸", {"m2", 32, 45, 155, 1.0}},   {"师傅", {"m2", 30, 45, 150, 1.0}},
        {"伯", {"m2", 28, 40, 145, 1.0}},   {"哥", {"m1", 40, 55, 165, 1.0}},   {"先生", {"m2", 34, 45, 160, 1.0}},
        {"男", {"m1", 40, 50, 165, 1.0}},
    };
    for (const Hint& hint : kHints) {
        if (id.find(hint.part) != std::string::npos) {
            return hint.style;
        }
    }
    // No hint: a voice picked by the name, so each keeps the same one from build to build.
    static constexpr const char* kOthers[] = {"m2", "f3", "m4", "f4"};
    unsigned hash = 2166136261u;
    for (const unsigned char c : id) {
        hash = (hash ^ c) * 16777619u;
    }
    return {kOthers[hash % 4], int(40 + hash / 4 % 25), 50, 165, 1.0};
}

std::string interjectionFor(const std::string& id, const std::string& expression)
{
    const bool cat = id == "damiao";
    if (expression.empty()) {
        if (cat) {
            return kCatCallOut;
        }
        const char* own = voiceStyleFor(id).callOut;
        return own ? own : kCallOut;
    }
    const std::size_t k = expressionIndex(expression);
    return cat ? kCatInterjection[k] : kInterjection[k];
}

Pcm speak(const VoiceRequest& request)
{
    Synthesiser& s = synthesiser();
    const VoiceStyle style = voiceStyleFor(request.id);
    const std::string voice = std::string(kMandarin) + "+" + style.variant;
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        throw std::runtime_error("VOICE: espeak-ng has no voice " + voice);
    }
    espeak_SetParameter(espeakRATE, style.rate, 0);
    espeak_SetParameter(espeakPITCH, style.pitch, 0);
    espeak_SetParameter(espeakRANGE, style.range, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);

    const std::string text = interjectionFor(request.id, request.expression);
    s.collected.clear();
    std::srand(noiseSeedFor(request.file));
    const espeak_ERROR said =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    if (said != EE_OK || s.collected.empty()) {
        throw std::runtime_error("VOICE: espeak-ng said nothing for " + request.file);
    }

    Pcm pcm(s.rate, s.collected.size());
    for (std::size_t i = 0; i < s.collected.size(); ++i) {
        pcm.samples[i] = float(s.collected[i]) / 32768.0f;
    }
    if (style.shift != 1.0) {
        pcm = resample(pcm, style.shift);
    }
    trimSilence(pcm, 0.01f, 0.03);
    fadeEdges(pcm, 0.005, 0.03);
    normalize(pcm, 0.8f);
    return pcm;
}

} // namespace content
