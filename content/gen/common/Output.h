#pragma once
// Output: the asset folder the generator fills. Every file goes through it so that the
// generator knows what it made (the validation compares that against the names the game asks
// for) and so that every file is written whole or not at all (written beside its name, then
// renamed over it). Byte-identical output for the same manifest is a rule: nothing written may
// depend on time, locale or file-system order. The write functions may be called from several
// threads at once for different names; written() is for after they are done.
#include <mutex>
#include <set>
#include <string>
#include <string_view>

typedef struct _cairo_surface cairo_surface_t;

namespace content {

class Output {
public:
    explicit Output(std::string folder); // creates the folder when missing; throws on failure

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const; // folder + "/" + name

    // `name` may hold a sub-folder ("fonts/wqy-microhei.ttc"), created when missing.
    void writeBytes(const std::string& name, std::string_view bytes); // throws on failure
    // An ARGB32 surface as PNG (alpha kept) or as JPEG (flattened on white).
    void writePng(const std::string& name, cairo_surface_t* surface); // throws on failure
    void writeJpeg(const std::string& name, cairo_surface_t* surface, int quality = 90);
    void recordWritten(const std::string& name); // for files written by other means

    const std::set<std::string>& written() const { return written_; }
    bool has(const std::string& name) const;

private:
    std::string folder_;
    mutable std::mutex mutex_;
    std::set<std::string> written_;
};

// The encoded bytes of a surface, for writers that do not go through an Output.
std::string encodePng(cairo_surface_t* surface);                    // throws on failure
std::string encodeJpeg(cairo_surface_t* surface, int quality = 90); // throws on failure

} // namespace content
