#pragma once
// Checks: what the generated asset folder must hold for the game to find everything it asks
// for, and for every picture to fit the place the layout gives it. Each check adds one line
// per problem; the program prints them and fails the build. Main thread.
//   required names    every name of content/required-assets.txt (frames in their sheets)
//   clothes           per item: worn pictures by parts, card picture, icon frames; each worn
//                     picture inside the screen at its position, each card picture on the card
//   dialogue          the portrait frames and voice files the scripts ask for
//   sizes             backgrounds, masks, titles, the tablet frame, fillers, task icons,
//                     hangers, portraits and the other sizes the layout fixes
//   sheets            every sheet: its picture exists at the size it states, frames inside it
//   data files        every property list of the folder reads as a dictionary
#include "content/gen/check/Images.h"
#include "content/gen/common/Manifest.h"
#include "content/gen/common/SheetWriter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct SheetInfo {
    std::string picture;                                   // metadata textureFileName
    std::string declaredSize;                              // metadata size, "w,h"
    std::vector<std::pair<std::string, SheetRect>> frames; // in file order
    std::string problem;                                   // why the sheet cannot be used, or ""
    const SheetRect* frame(const std::string& name) const;
};

// The asset folder, read lazily: existence, picture sizes and sheets are looked up once each.
class AssetFolder {
public:
    // Made absolute: the property-list reader takes a relative name for an asset to look up.
    explicit AssetFolder(const std::string& folder);

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    bool exists(const std::string& name) const;
    std::optional<PictureSize> size(const std::string& name) const;
    const SheetInfo& sheet(const std::string& name) const; // problem set when unreadable

private:
    std::string folder_;
    mutable std::map<std::string, std::optional<PictureSize>> sizes_;
    mutable std::map<std::string, SheetInfo> sheets_;
};

// A name of required-assets.txt: a file, or a frame in a sheet ("大喵2.png frame in X.plist").
struct RequiredName {
    std::string name;
    std::string sheet; // "" for a file
    int line = 0;
};
std::vector<RequiredName> readRequiredNames(const std::string& path); // throws when unreadable

// The pictures an item needs, by the game's naming rules.
std::vector<std::string> wornPictures(const ClothesItem& item); // "ID-hd.png" or "ID-1-hd.png", ...
std::string cardPicture(const ClothesItem& item);               // "DID-hd.png", "IDquan-hd.png" or worn
std::string iconFrame(const ClothesItem& item);                 // "iconID.png"
std::string iconSheet(const ClothesItem& item);                 // "iconT-hd.plist"

class Checker {
public:
    Checker(const Manifest& manifest, const AssetFolder& assets) : manifest_(manifest), assets_(assets) {}

    void checkRequiredNames(const std::vector<RequiredName>& names);
    void checkClothes();
    void checkDialogue();
    void checkSizes();
    void checkSheets(const std::vector<std::string>& sheets);
    void checkDataFiles(const std::vector<RequiredName>& names);
    void runAll(const std::vector<RequiredName>& names);

    const std::vector<std::string>& problems() const { return problems_; }

private:
    void problem(const std::string& text) { problems_.push_back(text); }
    bool requireFile(const std::string& name, const std::string& what);
    bool requireFrame(const std::string& sheet, const std::string& frame, const std::string& what);

    const Manifest& manifest_;
    const AssetFolder& assets_;
    std::vector<std::string> problems_;
};

} // namespace content
