// The font table in the asset folder: every font name the game uses resolves to a font file
// that is there and that draws Chinese as well as digits; the fonts are cut down to the
// characters of the game's texts and lose none of them.
#include "sounds/Decoded.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace soundtest;

namespace {

std::map<std::string, std::string> readFontTable()
{
    std::map<std::string, std::string> table;
    std::ifstream in(assetPath("fonts.txt"));
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t eq = line.find(" = ");
        if (eq != std::string::npos) {
            table[line.substr(0, eq)] = line.substr(eq + 3);
        }
    }
    return table;
}

std::u32string utf32(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra && i + std::size_t(k) < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3f);
        }
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// Every text of a property list, its keys too.
void collectTexts(const engine::Ref* value, std::set<char32_t>& characters)
{
    if (const auto* text = dynamic_cast<const engine::ValueString*>(value)) {
        for (char32_t c : utf32(text->getString())) {
            characters.insert(c);
        }
    } else if (const auto* dict = dynamic_cast<const engine::ValueDict*>(value)) {
        for (const auto& entry : *dict) {
            for (char32_t c : utf32(entry.key)) {
                characters.insert(c);
            }
            collectTexts(entry.value.get(), characters);
        }
    } else if (const auto* array = dynamic_cast<const engine::ValueArray*>(value)) {
        for (const auto& item : *array) {
            collectTexts(item.get(), characters);
        }
    }
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

} // namespace

TEST(FontTable, TheFontsKeepEveryCharacterOfTheGamesTextsAndDropTheRest)
{
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // The data files' and the language table's texts, and texts the code draws itself (the
    // offer wall's captions, the sharing message, the coin counts, the clock).
    std::set<char32_t> characters;
    for (const auto& entry : std::filesystem::directory_iterator(assetPath(""))) {
        if (entry.path().extension() == ".plist") {
            const engine::PlistResult plist = engine::PlistReader::readFile(entry.path().string());
            ASSERT_TRUE(plist.ok()) << entry.path() << ": " << plist.message;
            collectTexts(plist.dict.get(), characters);
        }
    }
    ASSERT_TRUE(characters.count(U'喵')) << "the dialogue's texts were not read";
    for (char32_t c : utf32("神秘礼包豪华礼包假日礼包庆典礼包分享中……好漂亮(o^ω^)100金币 09:59 Vestiro")) {
        characters.insert(c);
    }
    const struct {
        const char* asset;
        const char* whole; // the face it was cut from
    } fonts[] = {{"fonts/wqy-microhei.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
                 {"fonts/wqy-zenhei.ttf", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"}};
    for (const auto& f : fonts) {
        const Font cut(TTF_OpenFont(assetPath(f.asset).c_str(), 24));
        const Font whole(TTF_OpenFont(f.whole, 24));
        ASSERT_TRUE(cut && whole) << f.asset << ": " << TTF_GetError();
        int kept = 0;
        for (char32_t c : characters) {
            const bool drawn = TTF_GlyphIsProvided32(whole.get(), c);
            EXPECT_EQ(bool(TTF_GlyphIsProvided32(cut.get(), c)), drawn) << f.asset << " U+" << std::hex << unsigned(c);
            kept += drawn;
        }
        EXPECT_GT(kept, 1000) << f.asset;
        // Characters of the face that no text of the game uses are gone.
        for (char32_t c : utf32("龘齉爨鬱")) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(whole.get(), c)) << f.whole << " U+" << std::hex << unsigned(c);
            EXPECT_FALSE(TTF_GlyphIsProvided32(cut.get(), c)) << f.asset << " U+" << std::hex << unsigned(c);
        }
        EXPECT_LT(std::filesystem::file_size(assetPath(f.asset)) * 10, std::filesystem::file_size(f.whole));
    }
    TTF_Quit();
}

TEST(FontTable, EveryNameTheGameUsesHasAFontThatDrawsChinese)
{
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const auto table = readFontTable();
    // Status lines, prices and labels, dialogue, and anything else: all carry Chinese.
    const std::string sample = "苏蓝蓝大喵已拥有非卖品金币任务完成，！？0123456789:";
    for (const char* name : {"Constantia", "AppleGothic", "GJJZQJW--GB1-0", "*"}) {
        const auto entry = table.find(name);
        ASSERT_NE(entry, table.end()) << "fonts.txt has no line for " << name;
        TTF_Font* font = TTF_OpenFont(assetPath(entry->second).c_str(), 24);
        ASSERT_NE(font, nullptr) << name << " = " << entry->second << ": " << TTF_GetError();
        for (const char32_t ch : utf32(sample)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << entry->second << " lacks U+" << std::hex << unsigned(ch);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
