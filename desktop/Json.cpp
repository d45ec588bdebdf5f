#include "desktop/Json.h"

#include <cmath>
#include <cstdio>

namespace desktop::json {

std::string quote(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += ch; // UTF-8 passes through as it is
            }
        }
    }
    return out + "\"";
}

std::string number(double value)
{
    if (!std::isfinite(value)) {
        return "0";
    }
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char whole[32];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return std::string(whole) == "-0" ? "0" : whole;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string out = text;
    while (!out.empty() && out.back() == '0') {
        out.pop_back();
    }
    // A value a hair below a whole number rounds to one ("184.99999" to "185.0000"): the point
    // must not be left dangling, which is not JSON.
    if (!out.empty() && out.back() == '.') {
        out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

} // namespace desktop::json
