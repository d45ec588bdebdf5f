/*
 * Cuts the two system fonts down to the characters the game can draw and installs them with a
 * table of font names. drawableCharacters gathers the characters from the property lists and the
 * source files, and installFonts passes that set to subsetFont for each face. The property lists
 * must therefore be in the asset folder before the characters are gathered. At the end,
 * installFonts removes from the fonts folder whatever its Output has not recorded.
 */
#include "content/gen/fonts/Fonts.h"

#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

namespace {

struct FontFile {
    const char* source;  // where the Debian package puts it
    const char* package; // for the message when it is missing
    const char* asset;   // where the game finds it, relative to the asset folder
};

// Both faces cover the whole of GB2312 and more, so any name may carry Chinese text.
constexpr FontFile kMicroHei = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei",
                                "fonts/wqy-microhei.ttf"};
constexpr FontFile kZenHei = {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "fonts-wqy-zenhei",
                              "fonts/wqy-zenhei.ttf"};

// The names the game asks for, and the face that suits each use: Micro Hei is the cleaner,
// lighter face for the clock, status lines, prices and labels; Zen Hei's fuller, softer strokes
// read better in the dialogue's larger text.
struct FontName {
    const char* name;
    const FontFile* file;
};
// The first column is written to fonts.txt as it stands, and "*" is the entry for every name not
// listed.
constexpr FontName kFontTable[] = {
    {"Constantia", &kMicroHei},
    {"AppleGothic", &kMicroHei},
    {"GJJZQJW--GB1-0", &kZenHei},
    {"*", &kMicroHei},
};

// The missing argument completes the error message after the path, so each caller can say what to
// do about it.
std::string readWhole(const std::string& path, const std::string& missing)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("FONTS: " + path + " " + missing);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Sorted, so that the set does not depend on the order the file system lists a folder in.
std::vector<fs::path> filesUnder(const fs::path& folder, std::initializer_list<const char*> extensions)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        throw std::runtime_error("FONTS: " + folder.string() + " is not a folder");
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The comparison is exact, including case, so ".PLIST" is not picked up.
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() &&
            std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return extension == e; })) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The release function is a template argument, so the deleter stores nothing and each handle below
// frees its HarfBuzz object on every way out, exceptions included.
template <typename T, void (*Destroy)(T*)>
struct HbDeleter {
    void operator()(T* object) const { Destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, HbDeleter<hb_face_t, hb_face_destroy>>;
using SubsetInput = std::unique_ptr<hb_subset_input_t, HbDeleter<hb_subset_input_t, hb_subset_input_destroy>>;

} // namespace

// Decodes UTF-8 and adds each character from lowest upwards. Malformed input is skipped, never
// reported.
void addCharacters(std::string_view utf8, std::set<char32_t>& characters, char32_t lowest)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The number of bytes that follow the lead byte. -1 marks bytes that cannot start a
        // character: continuation bytes, 0xc0 and 0xc1, and everything from 0xf5.
        const int extra = lead < 0x80                   ? 0
                          : lead >= 0xc2 && lead < 0xe0 ? 1
                          : lead >= 0xe0 && lead < 0xf0 ? 2
                          : lead >= 0xf0 && lead < 0xf5 ? 3
                                                        : -1;
        // The second test catches a character cut off by the end of the text, before the loop
        // below would read past it.
        if (extra < 0 || i + std::size_t(extra) >= utf8.size()) {
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: five, four or three for one, two or
        // three further bytes. For E4 B8 AD, the lead gives 4, the next byte makes it 0x138 and
        // the last one 0x4E2D.
        char32_t cp = extra == 0 ? lead : lead & (0x3f >> extra);
        bool whole = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            whole = whole && (next & 0xc0) == 0x80;
            cp = (cp << 6) | (next & 0x3f);
        }
        if (!whole) {
            // Moves on by a single byte, because a valid character may begin inside the broken
            // sequence.
            ++i;
            continue;
        }
        if (cp >= lowest && cp != 0x7f) {
            characters.insert(cp);
        }
        i += std::size_t(extra) + 1;
    }
}

// Starts from printable ASCII, so text composed at run time, such as numbers, can be drawn even if
// no file contains it.
std::set<char32_t> drawableCharacters(const std::string& assetFolder, const std::vector<std::string>& sourceFolders)
{
    std::set<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7f; ++c) {
        characters.insert(c);
    }
    for (const fs::path& file : filesUnder(assetFolder, {".plist"})) {
        addCharacters(readWhole(file.string(), "cannot be read"), characters);
    }
    for (const std::string& folder : sourceFolders) {
        for (const fs::path& file : filesUnder(folder, {".cpp", ".h"})) {
            // ASCII is already complete, so only characters from 0x80 matter here. The whole
            // source text is read, so characters in comments are kept too.
            addCharacters(readWhole(file.string(), "cannot be read"), characters, 0x80);
        }
    }
    return characters;
}

std::string subsetFont(const std::string& fontBytes, const std::set<char32_t>& characters)
{
    // The blob borrows fontBytes without copying, so the string must outlive the blob and the face
    // made from it.
    const Blob blob(hb_blob_create(fontBytes.data(), static_cast<unsigned>(fontBytes.size()), HB_MEMORY_MODE_READONLY,
                                   nullptr, nullptr));
    // Index 0 takes the first face of a collection, and the result is a single font; this is why a
    // .ttc source becomes a .ttf asset.
    const Face face(hb_face_create(blob.get(), 0));
    // HarfBuzz returns an empty face rather than null for data it cannot read, so the glyph count
    // is what reveals a bad file.
    if (hb_face_get_glyph_count(face.get()) == 0) {
        throw std::runtime_error("FONTS: a font file holds no glyphs");
    }
    const SubsetInput input(hb_subset_input_create_or_fail());
    if (!input) {
        throw std::runtime_error("FONTS: out of memory");
    }
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (char32_t c : characters) {
        hb_set_add(unicodes, c);
    }
    const Face subset(hb_subset_or_fail(face.get(), input.get()));
    if (!subset) {
        throw std::runtime_error("FONTS: HarfBuzz could not cut the font down");
    }
    const Blob bytes(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    // Copied out because data belongs to the blob, which is released on return.
    return std::string(data, length);
}

void installFonts(Output& out, const std::set<char32_t>& characters)
{
    for (const FontFile* font : {&kMicroHei, &kZenHei}) {
        const std::string whole =
            readWhole(font->source, std::string("is missing; install ") + font->package + " (scripts/setup)");
        out.writeBytes(font->asset, subsetFont(whole, characters));
    }
    std::string table =
        "# The game's font names and the font files they stand for (relative to this folder);\n"
        "# \"*\" is the face for any other name. Made by the content generator.\n";
    for (const FontName& entry : kFontTable) {
        table += std::string(entry.name) + " = " + entry.file->asset + "\n";
    }
    out.writeBytes("fonts.txt", table);

    const fs::path folder = fs::path(out.folder()) / "fonts";
    // Clears out leftovers such as fonts from earlier runs. Any other file meant to stay in this
    // folder must be recorded in the same Output before this point, or it is deleted.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!out.has("fonts/" + entry.path().filename().string())) {
            fs::remove_all(entry.path());
        }
    }
}

} // namespace content
