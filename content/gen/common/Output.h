#pragma once
// Output: the asset folder the generator fills. Every file goes through it so that the
// generator knows what it made (the validation compares that against the names the game asks
// for) and so that every file is written whole or not at all. Byte-identical output for the
// same manifest is a rule: nothing written may depend on time, locale or file-system order.
#include <set>
#include <string>
#include <string_view>

typedef struct _cairo_surface cairo_surface_t;

namespace content {

class Output {
public:
    explicit Output(std::string folder);

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const;           // folder + "/" + name

    void writeBytes(const std::string& name, std::string_view bytes);   // throws on failure
    void writePng(const std::string& name, cairo_surface_t* surface);   // throws on failure
    void writeJpeg(const std::string& name, cairo_surface_t* surface, int quality = 90);
    void recordWritten(const std::string& name);   // for files written by other means

    const std::set<std::string>& written() const { return written_; }
    bool has(const std::string& name) const { return written_.count(name) != 0; }

private:
    std::string folder_;
    std::set<std::string> written_;
};

} // namespace content
