#pragma once
// Json: the little JSON the driver writes (the node tree, the settings): quoted and escaped
// texts, and numbers written so that whole values stay whole. Any thread.
#include <string>

namespace desktop::json {

std::string quote(const std::string& text); // "..." with the escapes JSON requires
std::string number(double value);           // 12, 0.5, -3.25; never "nan"
inline std::string boolean(bool value)
{
    return value ? "true" : "false";
}

} // namespace desktop::json
