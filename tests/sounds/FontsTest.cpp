// The font table in the asset folder: every font name the game uses resolves to a font file
// that is there and that draws Chinese as well as digits.
#include "sounds/Decoded.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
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

} // namespace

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
