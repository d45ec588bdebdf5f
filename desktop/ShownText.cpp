#include "desktop/ShownText.h"

#include "platform/io/Utf8.h"

#include <cstdio>

namespace desktop {

std::string shownText(std::string_view text, std::size_t characters)
{
    std::string out;
    std::size_t shown = 0;
    std::size_t i = 0;
    while (i < text.size() && shown < characters) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // A whole, well-formed character of two or more bytes is kept (Chinese text stays
        // readable); a stray byte is escaped like a control character.
        if (c >= 0x80 && (i + length > text.size() || !engine::isValidUtf8(text.substr(i, length)))) {
            length = 0;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
        } else if (length == 1 && c >= 0x20 && c != 0x7F && c != '\\') {
            out += char(c);
            ++i;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            ++i;
        }
        ++shown;
    }
    if (i < text.size()) {
        out += "...";
    }
    return out;
}

} // namespace desktop
