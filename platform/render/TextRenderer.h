#pragma once
// TextRenderer: turns a line or a box of text into a texture with SDL_ttf. Font names resolve
// through the font table shipped with the assets ("fonts.txt": one "NAME = FILE" a line, the
// FILE relative to the asset folder; "*" names the fallback); an unknown name uses the
// fallback and a missing font file is logged once, never fatal. Chinese text renders; in a
// box, text wraps between any two characters, except that closing punctuation (。，！？、」）
// and the like) never starts a line, and an explicit line feed breaks. Main thread only.
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    std::string fontName; // as the game names it: "Constantia", "AppleGothic", ...
    float fontSize = 24;  // points
    Size box;             // 0 x 0: one line (or several at line feeds) as wide as needed
    TextAlignment alignment = TextAlignment::Left;
    // The glyphs' colour, baked into the picture: a tinted copy costs the software renderer
    // several times a plain one, and a label's colour rarely changes.
    Color3B color;
};

class TextRenderer {
public:
    static TextRenderer& shared();

    // Glyphs in the style's colour on transparent; none for empty text.
    // The texture's size is the box when a box is given, else the text's extent.
    RefPtr<Texture> render(const std::string& text, const TextStyle& style);
    // The extent the text would have, without drawing it.
    Size measure(const std::string& text, const TextStyle& style);

    std::string fontFileFor(const std::string& fontName); // resolved path; "" when none at all

    // The lines a text is set in (after wrapping in the box), for tests and measuring.
    std::vector<std::string> layoutLines(const std::string& text, const TextStyle& style);

    struct Impl;
    TextRenderer();
    ~TextRenderer();

private:
    SDL_Surface* renderSurface(const std::string& text, const TextStyle& style);

    std::unique_ptr<Impl> impl_;
};

} // namespace engine
