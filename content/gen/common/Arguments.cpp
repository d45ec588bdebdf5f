/*
 * Parses the command line once, in the constructor, into a map from name to value, and answers
 * later questions from that map alone. A switch is stored with an empty value, so has() is what
 * tells it from one not given.
 */
#include "content/gen/common/Arguments.h"

#include <stdexcept>

namespace content {

Arguments::Arguments(int argc, char** argv, const std::set<std::string>& flags)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A lone "--" is refused too, since it would leave an empty name.
        if (word.rfind("--", 0) != 0 || word.size() == 2) {
            throw std::runtime_error("unexpected argument \"" + word + "\"");
        }
        const std::string name = word.substr(2);
        if (flags.count(name)) {
            values_[name] = "";
            continue;
        }
        if (i + 1 >= argc) {
            throw std::runtime_error("--" + name + " needs a value");
        }
        // Takes the next word as it is, so a value may itself start with "--". A repeated option
        // keeps its last value.
        values_[name] = argv[++i];
    }
}

void Arguments::allowOnly(const std::set<std::string>& names) const
{
    for (const auto& [name, value] : values_) {
        if (!names.count(name)) {
            throw std::runtime_error("unknown option --" + name);
        }
    }
}

bool Arguments::has(const std::string& name) const
{
    return values_.count(name) != 0;
}

std::string Arguments::get(const std::string& name, const std::string& fallback) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second;
}

std::string Arguments::require(const std::string& name) const
{
    const auto found = values_.find(name);
    if (found == values_.end()) {
        throw std::runtime_error("--" + name + " is required");
    }
    return found->second;
}

} // namespace content
