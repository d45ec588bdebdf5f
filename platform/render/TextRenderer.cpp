/*
 * Breaks text into lines, measures it and draws it with SDL_ttf into a surface or a texture.
 * layoutLines() starts SDL_ttf, finds the font and splits the text; measure() and renderSurface()
 * both begin with its lines, so that size and picture agree, and use the font after that. Impl
 * holds what the calls share: the font table, the open fonts, and a record of what was logged, so
 * that repeated failures do not fill the log.
 */
#include "platform/render/TextRenderer.h"

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace engine {

namespace {

// Fonts tried when the asset folder's table offers nothing usable, so that text still shows.
const char* const kSystemFallbacks[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

std::string trim(const std::string& text)
{
    // The carriage return matters for files with CRLF line ends, where std::getline leaves it on
    // the line.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Byte offsets of each code point of a UTF-8 text, plus the end.
std::vector<std::size_t> codePointStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are skipped. "aéb", where the é
        // takes two bytes, gives 0, 1, 3 and the end 4, so starts[i] is the length in bytes of the
        // first i characters.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    starts.push_back(text.size());
    return starts;
}

// Expects `at` to be the start of a character. Bytes past the end read as 0, so a sequence cut
// short does not reach outside the text. The bytes E4 B8 AD give 0x4000 + 0xE00 + 0x2D = 0x4E2D.
char32_t decodeAt(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(at);
    if (lead < 0x80) {
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        return ((lead & 0x1F) << 6) | (byte(at + 1) & 0x3F);
    }
    if ((lead & 0xF0) == 0xE0) {
        return ((lead & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
    }
    return ((lead & 0x07) << 18) | ((byte(at + 1) & 0x3F) << 12) | ((byte(at + 2) & 0x3F) << 6) |
           (byte(at + 3) & 0x3F);
}

// Punctuation that closes something: it belongs to the character before it, so it never
// starts a line.
bool isClosingPunctuation(char32_t c)
{
    static const std::u32string closing = U"。，、！？；：」』）》〉】〕］｝”’…．,.!?;:)]}%";
    return closing.find(c) != std::u32string::npos;
}

// Letters and digits of alphabetic scripts: a line breaks between two of them only at a space.
bool isWordCharacter(char32_t c)
{
    // The CJK blocks begin at U+2E80, so their characters do not count and a line may break
    // between any two of them. Hyphens and straight quotes do count.
    return (c < 0x2E80 && c > ' ' && !isClosingPunctuation(c));
}

} // namespace

struct TextRenderer::Impl {
    std::string tablePath;                    // the fonts.txt the table was read from
    std::map<std::string, std::string> table; // name -> full path
    // Keys that begin with a tab stand for general messages and are kept apart from font names and
    // files that way.
    std::set<std::string> reported;           // names already logged
    // Keyed by file and whole pixel size. The fonts are owned here, and null marks one that could
    // not be opened.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    bool ttfReady = false;

    bool initTtf()
    {
        if (!ttfReady) {
            if (TTF_WasInit() == 0 && TTF_Init() != 0) {
                if (reported.insert("\ttrue-type").second) {
                    log("FONT: the text engine cannot start: %s", TTF_GetError());
                }
                return false;
            }
            ttfReady = true;
        }
        return true;
    }

    // Looks the path up on each call and reads the file again when it resolves elsewhere; a change
    // of content under the same path goes unnoticed. When no file is found the table ends up
    // empty.
    void readTableIfNeeded()
    {
        const std::string path = FileUtils::shared().fullPathForFilename("fonts.txt");
        if (path == tablePath) {
            return;
        }
        tablePath = path;
        table.clear();
        if (path.empty()) {
            return;
        }
        // Keeps the slash: "/a/fonts.txt" gives "/a/". Without a slash, npos + 1 wraps to 0 and
        // the folder is empty.
        const std::string folder = path.substr(0, path.find_last_of('/') + 1);
        std::istringstream lines(FileUtils::shared().getDataFromFile(path).value_or(""));
        std::string line;
        while (std::getline(lines, line)) {
            const std::string content = trim(line);
            const auto equals = content.find('=');
            if (content.empty() || content[0] == '#' || equals == std::string::npos) {
                continue;
            }
            const std::string name = trim(content.substr(0, equals));
            const std::string file = trim(content.substr(equals + 1));
            if (!name.empty() && !file.empty()) {
                // Relative files are taken from the folder of fonts.txt. When a name appears twice
                // the later line wins, and the name "*" serves fontFileFor() as the fallback.
                table[name] = file[0] == '/' ? file : folder + file;
            }
        }
    }

    // Sizes are rounded to whole pixels and are at least 1, so 17.6 and 18 share one font and 0.2
    // opens at 1. The result may be null.
    TTF_Font* font(const std::string& file, float size)
    {
        const int pixels = std::max(1, int(std::lround(size)));
        const auto key = std::make_pair(file, pixels);
        if (auto found = fonts.find(key); found != fonts.end()) {
            return found->second;
        }
        TTF_Font* opened = TTF_OpenFont(file.c_str(), pixels);
        if (!opened && reported.insert(file).second) {
            log("FONT: %s cannot be opened: %s", file.c_str(), TTF_GetError());
        }
        fonts[key] = opened; // a failure is remembered too, so it is tried once
        return opened;
    }
};

TextRenderer& TextRenderer::shared()
{
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}

// The fonts stay open for the process and close with it.
TextRenderer::~TextRenderer()
{
    // The fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit().
    for (auto& [key, font] : impl_->fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (impl_->ttfReady) {
        TTF_Quit();
    }
}

// Tries the table's entry, then the name as an asset file, then the table's "*", then the system
// fonts. A name that is in the table but whose file is missing goes straight to the fallbacks. An
// empty result means that there is no font.
std::string TextRenderer::fontFileFor(const std::string& fontName)
{
    impl_->readTableIfNeeded();
    auto usable = [](const std::string& path) { return !path.empty() && FileUtils::isFileExist(path); };

    if (auto named = impl_->table.find(fontName); named != impl_->table.end()) {
        if (usable(named->second)) {
            return named->second;
        }
        if (impl_->reported.insert(fontName).second) {
            log("FONT: %s is mapped to %s, which is missing; using the fallback", fontName.c_str(),
                named->second.c_str());
        }
    } else {
        // A name that is itself a font file of the assets is taken as it is.
        const std::string direct = FileUtils::shared().fullPathForFilename(fontName);
        if (!direct.empty() &&
            (direct.ends_with(".ttf") || direct.ends_with(".ttc") || direct.ends_with(".otf"))) {
            return direct;
        }
    }
    if (auto fallback = impl_->table.find("*"); fallback != impl_->table.end() && usable(fallback->second)) {
        return fallback->second;
    }
    for (const char* system : kSystemFallbacks) {
        if (usable(system)) {
            if (impl_->reported.insert("\tsystem").second) {
                log("FONT: the font table offers no usable fallback; using %s", system);
            }
            return system;
        }
    }
    if (impl_->reported.insert("\tnone").second) {
        logError("FONT: no font at all, text will not show");
    }
    return {};
}

// Each newline ends a paragraph, and a box width below one pixel turns wrapping off. An empty
// result means empty text or no usable font; a blank paragraph still gives an empty line and so
// keeps its height.
std::vector<std::string> TextRenderer::layoutLines(const std::string& text, const TextStyle& style)
{
    std::vector<std::string> lines;
    if (text.empty() || !impl_->initTtf()) {
        return lines;
    }
    const std::string file = fontFileFor(style.fontName);
    TTF_Font* font = file.empty() ? nullptr : impl_->font(file, style.fontSize);
    if (!font) {
        return lines;
    }
    auto widthOf = [font](const std::string& piece) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, piece.c_str(), &w, &h);
        return w;
    };
    const int boxWidth = int(std::floor(style.box.width));

    std::size_t paragraphStart = 0;
    // The comparison includes the end, so that text ending in a newline gets its last, empty line:
    // "a\n" gives "a" and "". After the last paragraph the start lies one past the end, and the
    // loop stops.
    while (paragraphStart <= text.size()) {
        std::size_t paragraphEnd = text.find('\n', paragraphStart);
        if (paragraphEnd == std::string::npos) {
            paragraphEnd = text.size();
        }
        std::string rest = text.substr(paragraphStart, paragraphEnd - paragraphStart);
        if (boxWidth <= 0) {
            lines.push_back(rest);
        } else {
            do {
                const std::vector<std::size_t> starts = codePointStarts(rest);
                // The list also holds the end of the text, so there is one character fewer than
                // entries.
                const std::size_t count = starts.size() - 1;
                if (widthOf(rest) <= boxWidth) {
                    lines.push_back(rest);
                    break;
                }
                // The longest prefix that fits, by halving: widths grow with the prefix.
                std::size_t low = 0, high = count;
                while (low < high) {
                    // Rounded up so that the range shrinks on each pass: with low 3 and high 4,
                    // rounding down would try 3 again and again.
                    const std::size_t mid = (low + high + 1) / 2;
                    if (widthOf(rest.substr(0, starts[mid])) <= boxWidth) {
                        low = mid;
                    } else {
                        high = mid - 1;
                    }
                }
                // At least one character is taken, since a cut of 0 would leave the rest as it was
                // and the loop would not end.
                std::size_t cut = std::max<std::size_t>(low, 1); // a character wider than the box
                auto at = [&](std::size_t i) { return decodeAt(rest, starts[i]); };
                // Alphabetic words move down whole when there is a space to break at.
                if (cut < count && isWordCharacter(at(cut)) && isWordCharacter(at(cut - 1))) {
                    // Goes back to the nearest space and cuts just after it. If eight characters
                    // of "hello world" fit, the cut moves from 8 to 6, which leaves "world" for
                    // the next line. Without a space the word is split where the box ends.
                    for (std::size_t i = cut; i > 0; --i) {
                        if (at(i - 1) == U' ') {
                            cut = i;
                            break;
                        }
                    }
                }
                // Closing punctuation takes the character before it along to the next line;
                // when there is nothing left to take, it stays at the end of this one.
                std::size_t back = cut;
                // If the next line would begin with the comma of "ABC,", the cut moves from 3 to 2
                // and that line begins with "C,". It stops at 1, so this line keeps a character.
                while (back > 1 && back < count && isClosingPunctuation(at(back))) {
                    --back;
                }
                if (back < count && !isClosingPunctuation(at(back))) {
                    cut = back;
                } else {
                    // The line may run past the box here: when just the "A" of "A,," fits, both
                    // commas still stay with it.
                    while (cut < count && isClosingPunctuation(at(cut))) {
                        ++cut;
                    }
                }
                std::string line = rest.substr(0, starts[cut]);
                while (!line.empty() && line.back() == ' ') {
                    line.pop_back();
                }
                lines.push_back(line);
                rest = rest.substr(starts[cut]);
                // Spaces at the break belong to neither line. If nothing but spaces remains, the
                // rest becomes empty and the paragraph ends without an extra blank line.
                const auto firstVisible = rest.find_first_not_of(' ');
                rest = firstVisible == std::string::npos ? std::string() : rest.substr(firstVisible);
            } while (!rest.empty());
        }
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

// A box side above zero is taken as it is, and the text decides the other one: a box 200 wide with
// no height, holding three lines at a line skip of 20, gives 200 x 60. Without any lines the box
// counts if both its sides are set, otherwise the size is zero.
Size TextRenderer::measure(const std::string& text, const TextStyle& style)
{
    const std::vector<std::string> lines = layoutLines(text, style);
    if (lines.empty()) {
        return style.box.width > 0 && style.box.height > 0 ? style.box : Size();
    }
    // Lines came back, so layoutLines() has already opened this font and the cache returns it.
    TTF_Font* font = impl_->font(fontFileFor(style.fontName), style.fontSize);
    int widest = 0;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (!line.empty()) {
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
        }
        widest = std::max(widest, w);
    }
    const int height = TTF_FontLineSkip(font) * int(lines.size());
    const float w = style.box.width > 0 ? style.box.width : float(widest);
    const float h = style.box.height > 0 ? style.box.height : float(height);
    return Size(w, h);
}

// Gives a new surface as large as measure() says, rounded up and at least 1 x 1, or null when
// there are no lines.
SDL_Surface* TextRenderer::renderSurface(const std::string& text, const TextStyle& style)
{
    const std::vector<std::string> lines = layoutLines(text, style);
    if (lines.empty()) {
        return nullptr;
    }
    TTF_Font* font = impl_->font(fontFileFor(style.fontName), style.fontSize);
    const Size extent = measure(text, style);
    const int width = std::max(1, int(std::ceil(extent.width)));
    const int height = std::max(1, int(std::ceil(extent.height)));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        return nullptr;
    }
    // Transparent in the glyphs' colour, so that smoothing at their edges never pulls in black.
    const Color3B& c = style.color;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, c.r, c.g, c.b, 0));
    const int lineSkip = TTF_FontLineSkip(font);
    const SDL_Color ink{c.r, c.g, c.b, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = int(i) * lineSkip;
        // Lines that start below the canvas are skipped. At a line skip of 20 and a height of 50,
        // the third line starts at 40 and is cut off at the bottom, while the fourth would start
        // at 60 and is left out.
        if (lines[i].empty() || top >= height) {
            continue;
        }
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines[i].c_str(), ink);
        if (!glyphs) {
            continue;
        }
        // For centred and right-aligned text this goes negative when a line is wider than the
        // canvas: 120 pixels in 100, aligned right, start at -20, and the blit cuts off the
        // beginning.
        int x = 0;
        if (style.alignment == TextAlignment::Center) {
            x = (width - glyphs->w) / 2;
        } else if (style.alignment == TextAlignment::Right) {
            x = width - glyphs->w;
        }
        // Copy, not blend: the glyphs' own alpha is what the label needs.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect where{x, top, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas, &where);
        SDL_FreeSurface(glyphs);
    }
    return canvas;
}

RefPtr<Texture> TextRenderer::render(const std::string& text, const TextStyle& style)
{
    Renderer* renderer = Renderer::shared();
    if (!renderer || text.empty()) {
        return nullptr;
    }
    SDL_Surface* surface = renderSurface(text, style);
    if (!surface) {
        return nullptr;
    }
    // The closure holds its own copies of the text and style, so the same picture can be drawn
    // again after this call has returned.
    return renderer->createTexture(
        surface, std::string(), [text, style] { return TextRenderer::shared().renderSurface(text, style); });
}

} // namespace engine
