/*
 * Converts placements between their map and a text file with one line per item. Writing builds the
 * whole text in memory and hands it to an Output opened on the target's parent folder, so the file
 * appears complete or not at all. Reading is strict: a malformed line or a repeated id throws with
 * the path and line number. Fields are split at whitespace, so an id must not contain any.
 */
#include "content/gen/common/Placements.h"

#include "content/gen/common/Output.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

namespace {

std::string formatLine(const std::string& id, const ItemPlacement& p)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%s %d %d %d %d %.4f\n", id.c_str(), p.x, p.y, p.cardX, p.cardY,
                  static_cast<double>(p.cardScale));
    return buffer;
}

template <class T>
bool parseField(const std::string& text, T& value)
{
    // The whole field has to be consumed: for an int, "331.5" stops at the point and is refused,
    // not cut to 331.
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

} // namespace

void writePlacements(const std::string& path, const Placements& placements)
{
    std::string text = "# id x y cardX cardY cardScale (design points, top-left origin)\n";
    for (const auto& [id, placement] : placements) {
        if (id.empty() || id.find_first_of(" \t\n") != std::string::npos) {
            throw std::runtime_error("placements: not an id: \"" + id + "\"");
        }
        text += formatLine(id, placement);
    }
    // "build/items.txt" splits into folder "build" and name "items.txt"; a bare name goes to the
    // current folder.
    const std::size_t slash = path.rfind('/');
    Output folder(slash == std::string::npos ? std::string(".") : path.substr(0, slash));
    folder.writeBytes(slash == std::string::npos ? path : path.substr(slash + 1), text);
}

Placements readPlacements(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    Placements placements;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string id, x, y, cardX, cardY, scale, rest;
        fields >> id >> x >> y >> cardX >> cardY >> scale;
        ItemPlacement p;
        // An empty scale means too few fields, a filled rest too many. The negated comparison also
        // refuses a scale of "nan", which parses but compares false with everything.
        if (scale.empty() || (fields >> rest) || !parseField(x, p.x) || !parseField(y, p.y) ||
            !parseField(cardX, p.cardX) || !parseField(cardY, p.cardY) || !parseField(scale, p.cardScale) ||
            !(p.cardScale > 0)) {
            throw std::runtime_error(path + ":" + std::to_string(number) +
                                     ": expected \"id x y cardX cardY cardScale\"");
        }
        if (!placements.emplace(id, p).second) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": id " + id + " is listed twice");
        }
    }
    return placements;
}

} // namespace content
