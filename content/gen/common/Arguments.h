#pragma once
// Arguments: the command line of the generator's programs, "--name value" pairs and "--flag"
// switches, e.g. `content_data --content DIR --out DIR --placements FILE`.
#include <map>
#include <set>
#include <string>

namespace content {

class Arguments {
public:
    // `flags` are the switches that take no value; anything else starting with "--" takes one.
    // Throws std::runtime_error on a value missing or a stray word.
    Arguments(int argc, char** argv, const std::set<std::string>& flags = {});

    // Throws when an option other than these was given (a misspelt one would be ignored).
    void allowOnly(const std::set<std::string>& names) const;

    bool has(const std::string& name) const;
    std::string get(const std::string& name, const std::string& fallback = "") const;
    std::string require(const std::string& name) const; // throws when missing

private:
    std::map<std::string, std::string> values_;
};

} // namespace content
