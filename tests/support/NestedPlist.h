#pragma once
// A property list of `depth` dictionaries, each the only value of the one before, the root
// dictionary being the first: the document a reader must refuse once it is nested too deep.
#include <string>

namespace testsupport {

inline std::string nestedDicts(int depth)
{
    std::string xml = "<plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) {
        xml += "<dict><key>k</key>";
    }
    xml += "<string>x</string>";
    for (int i = 0; i < depth; ++i) {
        xml += "</dict>";
    }
    return xml + "</plist>";
}

} // namespace testsupport
