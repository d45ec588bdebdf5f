/*
 * Finds a picture's size by trying the table rows in order, each row's name serving as a pattern.
 */
#include "content/gen/screens/Sizes.h"

#include <cctype>

namespace content::screens {

bool matchesSizeName(std::string_view pattern, std::string_view name)
{
    const std::size_t hash = pattern.find('#');
    if (hash == std::string_view::npos)
        return pattern == name;
    const std::string_view head = pattern.substr(0, hash), tail = pattern.substr(hash + 1);
    // The length test comes first so that the subtractions cannot wrap, and its <= demands at
    // least one digit: "i50.png" fails "i50#.png" because 7 <= 3 + 4.
    if (name.size() <= head.size() + tail.size() || name.substr(0, head.size()) != head ||
        name.substr(name.size() - tail.size()) != tail)
        return false;
    const std::string_view number = name.substr(head.size(), name.size() - head.size() - tail.size());
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::optional<PictureSize> pictureSize(std::string_view name)
{
    // The first match wins, and the returned copy carries the row's pattern, not the requested
    // name.
    for (const PictureSize& size : kPictureSizes)
        if (matchesSizeName(size.name, name))
            return size;
    return std::nullopt;
}

} // namespace content::screens
