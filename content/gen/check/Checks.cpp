/*
 * Tests a folder of finished pictures, sprite sheets, voices and property lists against the
 * manifest and a list of required names, and passes each mismatch to problem() so that one run can
 * collect many. AssetFolder answers the questions about files, and keeps the measured sizes and
 * parsed sheets so that later checks reuse them. Checker builds the expected names from the
 * manifest, asks for them, and compares sizes and positions with the fixed places of the 640x960
 * layout. Presence and geometry are separate: most geometry tests skip a picture that has no size.
 * A sheet that fails to load carries its reason in its problem text, which has to be looked at
 * before its frames mean anything.
 */
#include "content/gen/check/Checks.h"

#include "content/gen/common/GameTables.h"

#include "data/DataFileKeys.h"
#include "dressing/ClothesPictures.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"

#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <sys/stat.h>

namespace content {

namespace {

std::string sizeText(int w, int h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}

// The trailing %c catches leftovers: "10,20,30,40" converts four values and is accepted,
// "10,20,30,40x" converts five and "10,20,30" three, and both of those give nullopt. Signs and
// ranges are not judged here; checkSheets does that against the picture.
std::optional<SheetRect> parseRect(const std::string& text)
{
    SheetRect r;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &r.x, &r.y, &r.w, &r.h, &tail) != 4) {
        return std::nullopt;
    }
    return r;
}

// The comparisons are strict, so frames that only share an edge do not overlap: with one at x 0,
// width 10, and the next at x 10, the test 10 < 10 fails.
bool overlaps(const SheetRect& a, const SheetRect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    // The length test has to come first: the sizes are unsigned, so with a longer tail the
    // subtraction would wrap round to a huge position.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Two numbers joined by a comma, as the catalogue writes positions.
std::optional<std::pair<double, double>> parsePoint(const engine::ValueDict* entry, const char* key)
{
    // A null entry, a missing key and text that is not exactly two numbers all end as nullopt, so
    // the caller has one case to handle.
    const engine::ValueString* value = entry ? entry->stringForKey(key) : nullptr;
    double x = 0, y = 0;
    char tail = 0;
    if (!value || std::sscanf(value->getCString(), "%lf,%lf%c", &x, &y, &tail) != 2) {
        return std::nullopt;
    }
    return std::make_pair(x, y);
}

// Pictures whose size the layout fixes.
struct ExactSize {
    const char* name;
    int width, height;
    // Ends the message after the two sizes, so it reads as the reason for the rule.
    const char* why;
};
const ExactSize kExactSizes[] = {
    {"B_biaotijiemian-hd.jpg", 640, 960, "the title screen fills the base phone"},
    {"i5_B_biaotijiemian-hd.jpg", 640, 1136, "the title screen fills the tall phone"},
    {"yidaidi.png", 768, 1024, "the tablet frame fills the tablet around the 640x960 game"},
    {"M_beijing-hd.png", 640, 960, "the room background covers the design"},
    {"S_zhezhao-hd.png", 640, 960, "the dialogue mask covers the design"},
    {"R_zhezhao-hd.png", 640, 960, "the task list mask covers the design"},
    {"N_zhezhao-hd.png", 640, 960, "the diary mask covers the design"},
    {"P_zhezhao-hd.png", 640, 960, "the appraisal panel covers the design"},
    {"W_zhezhao-hd.png", 640, 960, "the wardrobe mask covers the design and its height places the rack"},
    {"zhujiemianshuoming-hd.png", 640, 960, "the help overlay covers the main screen"},
    {"renwujiemianxuanxiangshuoming-hd.png", 640, 960, "the help overlay covers the task list"},
    {"renwuduihuajiemianshuoming-hd.png", 640, 960, "the help overlay covers the dialogue"},
};

// The description card: its top-right corner, and the left edge of its text.
constexpr int kCardRight = 622, kCardTop = 254, kCardTextLeft = 341;
// Task list: icon slots are this far apart; badges sit at these points of the icon.
constexpr int kTaskSlotPitch = 129, kTaskIconX = 23;
// Wardrobe: hangers are this far apart.
constexpr int kHangerPitchX = 149, kHangerPitchY = 257;
// Dialogue portraits: the heroine's top-left, and the leftmost and lowest speaker places.
constexpr int kHeroineX = 22, kHeroineY = 120, kSpeakerX = 399, kSpeakerY = 497;

} // namespace

// A linear search in sheet order; if a name occurs twice, the first one wins. The pointer leads
// into `frames`, so it holds only while that vector is left unchanged.
const SheetRect* SheetInfo::frame(const std::string& name) const
{
    for (const auto& [key, rect] : frames) {
        if (key == name) {
            return &rect;
        }
    }
    return nullptr;
}

// The path is made absolute once, so a later change of the working directory does not move the
// folder.
AssetFolder::AssetFolder(const std::string& folder)
    : folder_(std::filesystem::absolute(folder).lexically_normal().string())
{
    // Normalising keeps a trailing slash, so it is taken off here; the length test leaves the root
    // "/" as it is.
    while (folder_.size() > 1 && folder_.back() == '/') {
        folder_.pop_back();
    }
}

bool AssetFolder::exists(const std::string& name) const
{
    struct stat info {};
    // stat() follows symbolic links, so a link to a regular file counts as present, while a folder
    // of that name does not.
    return ::stat(path(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<PictureSize> AssetFolder::size(const std::string& name) const
{
    const auto found = sizes_.find(name);
    if (found != sizes_.end()) {
        return found->second;
    }
    // The result is stored as it comes, so each picture is measured once and a file changed
    // afterwards is not noticed by the same AssetFolder.
    return sizes_[name] = pictureSize(path(name));
}

const SheetInfo& AssetFolder::sheet(const std::string& name) const
{
    const auto found = sheets_.find(name);
    if (found != sheets_.end()) {
        return found->second;
    }
    // The entry is made before the file is read, so a sheet that fails is remembered together with
    // its problem and not read again. Callers keep the returned reference across further calls of
    // sheet(), so the container must not move its elements when it grows.
    SheetInfo& info = sheets_[name];
    const engine::PlistResult plist = engine::PlistReader::readFile(path(name));
    if (!plist.ok()) {
        // The text continues a sentence that the callers begin with the sheet's name, as in "sheet
        // icon3-hd.plist cannot be read: ...".
        info.problem = exists(name) ? "cannot be read: " + plist.message : "is missing";
        return info;
    }
    const engine::ValueDict* frames = plist.dict->dictForKey("frames");
    const engine::ValueDict* metadata = plist.dict->dictForKey("metadata");
    const engine::ValueString* picture = metadata ? metadata->stringForKey("textureFileName") : nullptr;
    if (!frames || !picture) {
        info.problem = "has no \"frames\" or no \"metadata\" with a \"textureFileName\"";
        return info;
    }
    info.picture = picture->getString();
    // The size is optional: without it declaredSize stays empty and checkSheets leaves out that
    // comparison.
    if (const engine::ValueString* size = metadata->stringForKey("size")) {
        info.declaredSize = size->getString();
    }
    for (const auto& entry : *frames) {
        const auto* frame = dynamic_cast<const engine::ValueDict*>(entry.value.get());
        const engine::ValueString* rect = frame ? frame->stringForKey("rect") : nullptr;
        const std::optional<SheetRect> parsed = rect ? parseRect(rect->getString()) : std::nullopt;
        // A frame whose rectangle is absent or malformed stays in the list with size -1x-1.
        // requireFrame still finds its name, and checkSheets then reports it as not inside the
        // picture, so the fault is not mistaken for a missing frame.
        info.frames.emplace_back(entry.key, parsed.value_or(SheetRect{0, 0, -1, -1}));
    }
    // Drained only now, when the names and rectangles have been taken out of the dictionaries.
    engine::drainAutoreleasePool();
    return info;
}

// Each line holds a file name, or a frame and its sheet: "a.png frame in b.plist" becomes name
// "a.png" and sheet "b.plist", and a plain "a.png" gets an empty sheet, which is how the checks
// tell the two apart. Throws if the list cannot be opened.
std::vector<RequiredName> readRequiredNames(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    std::vector<RequiredName> names;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the number is the true line in
        // the list and can be quoted in messages.
        ++number;
        // Takes off the carriage return of a Windows line ending and trailing spaces, which would
        // otherwise become part of the file name. Leading spaces stay, so a comment needs its # in
        // the first column.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::string marker = " frame in ";
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) {
            names.push_back({line, "", number});
        } else {
            names.push_back({line.substr(0, at), line.substr(at + marker.size()), number});
        }
    }
    return names;
}

// A one-part item has a single unnumbered picture; an item "x" of three parts has "x-1-hd.png" to
// "x-3-hd.png". checkClothes takes the first element, so an item needs at least one part.
std::vector<std::string> wornPictures(const ClothesItem& item)
{
    if (item.parts == 1) {
        return {item.id + "-hd.png"};
    }
    std::vector<std::string> names;
    for (int part = 1; part <= item.parts; ++part) {
        names.push_back(item.id + "-" + std::to_string(part) + "-hd.png");
    }
    return names;
}

// An item with a drawing of its own uses the D name whatever its number of parts. Otherwise a
// one-part item shows its worn picture again, and a larger one the "quan" picture of the whole.
std::string cardPicture(const ClothesItem& item)
{
    if (ClothesPictures::hasOwnCardPicture(item.id)) {
        return "D" + item.id + "-hd.png";
    }
    return item.parts == 1 ? item.id + "-hd.png" : item.id + "quan-hd.png";
}

std::string iconFrame(const ClothesItem& item)
{
    return "icon" + item.id + ".png";
}

std::string iconSheet(const ClothesItem& item)
{
    return "icon" + std::to_string(item.category) + "-hd.plist";
}

bool Checker::requireFile(const std::string& name, const std::string& what)
{
    if (assets_.exists(name)) {
        return true;
    }
    problem("missing " + name + " (" + what + ")");
    return false;
}

// True means only that the sheet loaded and lists the name; the frame's rectangle may still be
// unusable. A broken sheet is reported once for each frame wanted from it, so the message can say
// what the frame was for.
bool Checker::requireFrame(const std::string& sheet, const std::string& frame, const std::string& what)
{
    const SheetInfo& info = assets_.sheet(sheet);
    if (!info.problem.empty()) {
        problem("missing frame " + frame + " (" + what + "): the sheet " + sheet + " " + info.problem);
        return false;
    }
    if (!info.frame(frame)) {
        problem("missing frame " + frame + " in " + sheet + " (" + what + ")");
        return false;
    }
    return true;
}

void Checker::checkRequiredNames(const std::vector<RequiredName>& names)
{
    for (const RequiredName& required : names) {
        // Gives the place in the list, such as "required-assets.txt:12", so a missing asset can be
        // traced to the line that asks for it.
        const std::string what = "required-assets.txt:" + std::to_string(required.line);
        if (required.sheet.empty()) {
            requireFile(required.name, what);
        } else {
            requireFrame(required.sheet, required.name, what);
        }
    }
}

void Checker::checkClothes()
{
    const std::string pristineCatalogue = std::string(DataFiles::kPristinePrefix) + DataFiles::kClothes;
    const engine::PlistResult catalogue = engine::PlistReader::readFile(assets_.path(pristineCatalogue));
    for (const ClothesItem& item : manifest_.clothes) {
        const std::string what = "item " + item.id + " " + item.name;
        for (const std::string& picture : wornPictures(item)) {
            requireFile(picture, "worn picture of " + what);
        }
        const std::string card = cardPicture(item);
        // For a one-part item without a drawing of its own the card picture is the worn picture,
        // which the loop above has already asked for; the comparison avoids a second message.
        if (card != wornPictures(item).front()) {
            requireFile(card, "card picture of " + what);
        }
        // The whole item in one drawing, for every item of more than one part (also those the
        // card shows a drawing of its own for).
        if (item.parts > 1 && card != item.id + "quan-hd.png") {
            requireFile(item.id + "quan-hd.png", "whole picture of " + what);
        }
        requireFrame(iconSheet(item), iconFrame(item), "icon of " + what);
        // Icons of category 8 have to be in two sheets: icon8-hd.plist, asked for above like those
        // of the other categories, and icon8.plist.
        if (item.category == 8) {
            requireFrame("icon8.plist", iconFrame(item), "icon of " + what);
        }

        // Where the game draws the pictures: the catalogue's entry, or the content update's
        // fixed fields for the T-shirts it adds.
        const engine::ValueDict* category = catalogue.dict->dictForKey(ClothesCategory::idOfTag(item.category));
        // The catalogue is nested, category first and then item id, so a missing category leaves
        // the entry null just as a missing item does.
        const engine::ValueDict* entry = category ? category->dictForKey(item.id) : nullptr;
        std::optional<std::pair<double, double>> position, cardPosition;
        double scale = 1.0;
        if (!item.inCatalogue) {
            position = std::make_pair(double(tables::kGiftTshirtX), double(tables::kGiftTshirtY));
            cardPosition = std::make_pair(double(tables::kGiftTshirtCardX), double(tables::kGiftTshirtCardY));
        } else if (!entry) {
            if (catalogue.ok()) {
                problem("item " + item.id + " is missing from " + pristineCatalogue);
            }
            // Without an entry there is no position to test, so the rest of the geometry is
            // skipped for this item.
            continue;
        } else {
            position = parsePoint(entry, ClothesKeys::kPosition);
            cardPosition = parsePoint(entry, ClothesKeys::kDesPosition);
            const engine::ValueString* scaleText = entry->stringForKey(ClothesKeys::kScale);
            scale = scaleText ? scaleText->floatValue() : 0;
            // A missing scale was turned into 0 and fails here too. Writing the test as !(scale >
            // 0) also rejects a value that is not a number, which scale <= 0 would let through.
            if (!position || !cardPosition || !(scale > 0)) {
                problem("item " + item.id + " has no usable position, desPosition or scale in " + pristineCatalogue);
                continue;
            }
        }
        // Every worn picture hangs from its top-right corner at the position.
        for (const std::string& picture : wornPictures(item)) {
            const auto size = assets_.size(picture);
            if (!size) {
                // A picture that is not there has already been reported by requireFile above.
                continue;
            }
            // The position is the right and top edge with y growing downwards, so the picture
            // extends left and down: 200x350 at 400,300 covers 200..400 x 300..650.
            const double left = position->first - size->width, bottom = position->second + size->height;
            if (left < 0 || position->first > 640 || position->second < 0 || bottom > 960) {
                char text[160];
                std::snprintf(text, sizeof text, "%s (%s) at %.0f,%.0f reaches %.0f..%.0f x %.0f..%.0f, off the screen",
                              picture.c_str(), sizeText(size->width, size->height).c_str(), position->first,
                              position->second, left, position->first, position->second, bottom);
                problem(text);
            }
        }
        // The card picture, scaled, goes on the card left of the text; the bottom-anchored ones
        // hang from their lower edge.
        if (const auto size = assets_.size(card); size && assets_.size("W_yifushuoming-hd.png")) {
            // Both sizes are known to be present here, because the condition above asked for them;
            // the lookup is answered from the cache.
            const auto frame = *assets_.size("W_yifushuoming-hd.png");
            const double w = size->width * scale, h = size->height * scale;
            const bool fromBottom = ClothesPictures::hangsFromBottomOnCard(item.id);
            const double right = cardPosition->first;
            // For a bottom-anchored picture the catalogue's y is the lower edge: 300 high at scale
            // 0.5 with y 600 has h 150 and covers 450..600. For the others the same y is the upper
            // edge, giving 600..750.
            const double top = fromBottom ? cardPosition->second - h : cardPosition->second;
            // The card hangs from its top-right corner, so its left edge is 622 minus its width: a
            // card 600 wide leaves 22..341 for the picture, from y 254 down to 254 plus the card's
            // height.
            if (right - w < kCardRight - frame.width || right > kCardTextLeft || top < kCardTop ||
                top + h > kCardTop + frame.height) {
                char text[200];
                std::snprintf(text, sizeof text,
                              "%s at scale %.2f covers %.0f..%.0f x %.0f..%.0f, not inside the card's picture area "
                              "%d..%d x %d..%d",
                              card.c_str(), scale, right - w, right, top, top + h, kCardRight - frame.width,
                              kCardTextLeft, kCardTop, kCardTop + frame.height);
                problem(text);
            }
        }
    }
    // This has to wait until the loop is done, since the category and entry pointers are used
    // throughout it.
    engine::drainAutoreleasePool();
}

void Checker::checkDialogue()
{
    std::set<std::string> frames = {"大喵2.png", "苏蓝蓝1.png"}; // shown before any line
    // Sets, because many lines share a portrait or a voice: each name is checked and reported
    // once, however often the scripts use it.
    std::set<std::string> voices;
    for (const TaskDef& task : manifest_.tasks) {
        for (const DialogueLine& line : task.lines) {
            // An empty name means that the line calls for no portrait, and below likewise no
            // voice; neither is an error.
            if (const std::string frame = portraitFrameFor(line); !frame.empty()) {
                frames.insert(frame);
            }
            if (const std::string voice = voiceFileFor(line); !voice.empty()) {
                voices.insert(voice);
            }
        }
    }
    const SheetInfo& sheet = assets_.sheet("duihuabiaoqing-hd.plist");
    for (const std::string& frame : frames) {
        if (requireFrame("duihuabiaoqing-hd.plist", frame, "a portrait of the dialogue")) {
            // Cannot be null: requireFrame has just found this name in the same cached sheet.
            const SheetRect* rect = sheet.frame(frame);
            // rfind with position 0 can match only at the start, so this is a prefix test.
            const bool heroine = frame.rfind("苏蓝蓝", 0) == 0;
            const int x = heroine ? kHeroineX : kSpeakerX, y = heroine ? kHeroineY : kSpeakerY;
            // The heroine's portrait may be up to 618x840 (640 - 22 by 960 - 120). The other
            // portraits are tested at the leftmost and lowest speaker place, which leaves 241x463,
            // so one that fits there fits the other places as well.
            if (x + rect->w > 640 || y + rect->h > 960) {
                problem("portrait " + frame + " (" + sizeText(rect->w, rect->h) + ") placed at " + std::to_string(x) +
                        "," + std::to_string(y) + " runs off the screen");
            }
        }
    }
    for (const std::string& voice : voices) {
        requireFile(voice, "a voice of the dialogue");
    }
}

void Checker::checkSizes()
{
    const auto size = [&](const std::string& name) { return assets_.size(name); };
    for (const ExactSize& rule : kExactSizes) {
        if (const auto actual = size(rule.name);
            actual && (actual->width != rule.width || actual->height != rule.height)) {
            problem(std::string(rule.name) + " is " + sizeText(actual->width, actual->height) + ", not " +
                    sizeText(rule.width, rule.height) + ": " + rule.why);
        }
    }

    // The launch picture is drawn at the window centre scaled (W/640, H/960 x 0.92): on the base
    // phone it must be 960 / 0.92 high to fill the screen.
    if (const auto launch = size("Default@2x.png"); launch && (launch->width < 640 || launch->height * 0.92 < 959.5)) {
        // The limit of 959.5 leaves half a pixel for rounding: a height of 1043 scales to 959.56
        // and passes, 1042 scales to 958.64 and is reported.
        problem("Default@2x.png is " + sizeText(launch->width, launch->height) +
                ": scaled by 0.92 in height it does not cover 640x960 (it needs 640x1044)");
    }

    // The tablet frame: the 640x960 game shows through at (64, 32).
    if (cairo_surface_t* frame = size("yidaidi.png") ? loadPicture(assets_.path("yidaidi.png")) : nullptr) {
        const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
        // The stride is in bytes and may be larger than four times the width, so rows have to be
        // found with it and not with the width.
        const int stride = cairo_image_surface_get_stride(frame);
        const unsigned char* data = cairo_image_surface_get_data(frame);
        const auto alpha = [&](int x, int y) {
            // Cairo's 32-bit ARGB pixels are native-endian words with alpha in the top byte, so
            // the shift gives 0 to 255 on either byte order. The row offset is added in bytes
            // before the cast, and x then counts whole pixels.
            return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24;
        };
        int covered = 0, opaqueBorder = 0, border = 0;
        // Every fourth pixel each way is enough to judge areas: a 768x1024 frame gives 192 x 256 =
        // 49152 samples, of which 160 x 240 = 38400 lie in the opening and 10752 in the border.
        for (int y = 0; y < h; y += 4) {
            for (int x = 0; x < w; x += 4) {
                const bool inside = x >= 64 && x < 704 && y >= 32 && y < 992;
                if (inside) {
                    covered += alpha(x, y) != 0;
                } else {
                    ++border;
                    opaqueBorder += alpha(x, y) > 200;
                }
            }
        }
        // The opening must be fully clear: one sample with any alpha at all is reported, even a
        // faint shadow.
        if (covered > 0) {
            problem("yidaidi.png covers the game: " + std::to_string(covered) +
                    " sampled pixels of the 640x960 opening at (64, 32) are not transparent");
        }
        // The border is judged by majority, so rounded corners or soft edges are allowed: of 10752
        // samples at least 5376 need an alpha above 200.
        if (border > 0 && opaqueBorder * 2 < border) {
            problem("yidaidi.png leaves most of its border transparent: the tablet's margins would show nothing");
        }
        // The pixel data belongs to the surface, so this comes after the last use of alpha().
        cairo_surface_destroy(frame);
    }

    // The tall phone's fillers fill the 176 points below the game.
    for (int i = 0; i <= 9; ++i) {
        // The names run from i500.png to i509.png. A filler that the sheet does not list is passed
        // over here, as only sizes are tested.
        const std::string name = "i50" + std::to_string(i) + ".png";
        const SheetInfo& sheet = assets_.sheet("iphone5Add.plist");
        if (const SheetRect* rect = sheet.frame(name); rect && (rect->w != 640 || rect->h != 176)) {
            problem("filler " + name + " is " + sizeText(rect->w, rect->h) + ", not 640x176");
        }
    }

    // Task icons fit their slots, and the badges fit on the icons.
    const auto lock = size("R_renwu_locked-hd.png");
    // These points must agree with where the game puts the badges on an icon, as nothing here
    // derives them.
    std::vector<std::pair<std::string, std::pair<int, int>>> badges; // name, its top-left in the icon
    for (const char* rank : {"R_rank01-hd.png", "R_rank02-hd.png", "R_rank03-hd.png", "R_rank04-hd.png"}) {
        badges.push_back({rank, {19, 33}});
    }
    for (const char* state : {"R_renwuzhong-hd.png", "R_pingjiazhong-hd.png", "R_yipingjia-hd.png"}) {
        badges.push_back({state, {435, 30}});
    }
    // Task pictures are numbered from 1, not from 0 like the manifest's vector.
    for (int index = 1; index <= static_cast<int>(manifest_.tasks.size()); ++index) {
        const std::string name = "R_renwu_" + std::to_string(index) + "-hd.png";
        const auto icon = size(name);
        if (!icon) {
            continue;
        }
        // The icon starts at x 23, so it may be 617 wide; a height over 129 would run into the
        // next slot.
        if (icon->height > kTaskSlotPitch || kTaskIconX + icon->width > 640) {
            problem(name + " is " + sizeText(icon->width, icon->height) + ": a task icon fits its slot, at most " +
                    std::to_string(640 - kTaskIconX) + " wide and " + std::to_string(kTaskSlotPitch) + " high");
        }
        // The badges are tested against the first task's icon only, so when that picture has no
        // size the badge and lock tests are skipped along with it.
        if (index == 1) {
            for (const auto& [badge, at] : badges) {
                if (const auto b = size(badge);
                    b && (at.first + b->width > icon->width || at.second + b->height > icon->height)) {
                    problem(badge + " (" + sizeText(b->width, b->height) + ") at " + std::to_string(at.first) + "," +
                            std::to_string(at.second) + " does not fit on the task icon (" +
                            sizeText(icon->width, icon->height) + ")");
                }
            }
            // 224,42 is the top-left corner of the lock within the icon, so its far edges are
            // compared with the icon's own size.
            if (lock && (224 + lock->width > icon->width || 42 + lock->height > icon->height)) {
                problem("R_renwu_locked-hd.png (" + sizeText(lock->width, lock->height) +
                        ") at 224,42 does not fit on the task icon (" + sizeText(icon->width, icon->height) + ")");
            }
        }
    }

    // Hangers: the three swing pictures replace one another, and their hit boxes must not overlap.
    const auto middle = size("W_yijiayuan_zhong-hd.png");
    for (const char* name : {"W_yijiayuan_zuo-hd.png", "W_yijiayuan_zhong-hd.png", "W_yijiayuan_you-hd.png"}) {
        const auto hanger = size(name);
        if (!hanger) {
            continue;
        }
        if (hanger->width > kHangerPitchX || hanger->height > kHangerPitchY) {
            problem(std::string(name) + " is " + sizeText(hanger->width, hanger->height) +
                    ": neighbouring hangers' hit boxes would overlap (at most " +
                    sizeText(kHangerPitchX, kHangerPitchY) + ")");
        }
        // The middle picture is the reference and trivially equals itself; when it has no size,
        // only the limits above apply to the other two.
        if (middle && (hanger->width != middle->width || hanger->height != middle->height)) {
            problem(std::string(name) + " differs in size from W_yijiayuan_zhong-hd.png: the hit box is measured once");
        }
    }

    // The description card hangs from (622, 254) and stays on the screen.
    if (const auto card = size("W_yifushuoming-hd.png");
        card && (card->width > kCardRight || kCardTop + card->height > 960)) {
        // Hung by its top-right corner at 622,254, the card can be at most 622 wide before it
        // passes the left edge and 706 high before it passes the bottom.
        problem("W_yifushuoming-hd.png (" + sizeText(card->width, card->height) +
                ") hung at 622,254 runs off the screen");
    }

    // Icons fit the picker's cells (240x120) and the shop's slots (149 apart).
    for (const ClothesItem& item : manifest_.clothes) {
        const SheetInfo& sheet = assets_.sheet(iconSheet(item));
        // The same icon is used in both places, so the tighter bound of each counts: 149 from the
        // shop's spacing, not the cell's 240, and 120 from the cell's height.
        if (const SheetRect* rect = sheet.frame(iconFrame(item)); rect && (rect->w > kHangerPitchX || rect->h > 120)) {
            problem(iconFrame(item) + " is " + sizeText(rect->w, rect->h) + ": an icon is at most 149x120");
        }
    }
}

void Checker::checkSheets(const std::vector<std::string>& sheets)
{
    for (const std::string& name : sheets) {
        const SheetInfo& sheet = assets_.sheet(name);
        if (!sheet.problem.empty()) {
            // Only a sheet that is there but unusable is reported here; a missing one is named by
            // requireFrame when a frame of it is wanted.
            if (assets_.exists(name)) {
                problem("sheet " + name + " " + sheet.problem);
            }
            continue;
        }
        const auto picture = assets_.size(sheet.picture);
        if (!picture) {
            problem("sheet " + name + " names the picture " + sheet.picture + ", which is missing or not a picture");
            continue;
        }
        // Built in the form in which the sheet writes its size, "1024,512", because the two are
        // compared as text; braces or spaces in the sheet would count as a difference.
        const std::string actual = std::to_string(picture->width) + "," + std::to_string(picture->height);
        if (!sheet.declaredSize.empty() && sheet.declaredSize != actual) {
            problem("sheet " + name + " says its picture is " + sheet.declaredSize + ", but " + sheet.picture + " is " +
                    actual);
        }
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
            const auto& [frame, r] = sheet.frames[i];
            // The test for positive sizes also catches the -1x-1 rectangle that sheet() stores for
            // an unreadable frame. Touching the right or lower edge of the picture is allowed.
            if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > picture->width ||
                r.y + r.h > picture->height) {
                problem("sheet " + name + ": frame " + frame + " (" + std::to_string(r.x) + "," + std::to_string(r.y) +
                        "," + std::to_string(r.w) + "," + std::to_string(r.h) + ") is not inside " + sheet.picture +
                        " (" + sizeText(picture->width, picture->height) + ")");
                continue;
            }
            // Comparing only with earlier frames visits each pair once and never a frame with
            // itself. An earlier -1x-1 frame cannot raise a false overlap: its right edge lies at
            // -1, and this frame starts at 0 or beyond.
            for (std::size_t k = 0; k < i; ++k) {
                if (overlaps(r, sheet.frames[k].second)) {
                    problem("sheet " + name + ": frames " + sheet.frames[k].first + " and " + frame + " overlap");
                }
            }
        }
    }
}

void Checker::checkDataFiles(const std::vector<RequiredName>& names)
{
    for (const RequiredName& required : names) {
        // Frames are no files of their own, other kinds of file are not parsed here, and a missing
        // one has already been reported by checkRequiredNames.
        if (!required.sheet.empty() || !endsWith(required.name, ".plist") || !assets_.exists(required.name)) {
            continue;
        }
        const engine::PlistResult plist = engine::PlistReader::readFile(assets_.path(required.name));
        if (!plist.ok()) {
            problem(required.name + " is not a property list with a dictionary: " + plist.message);
        }
    }
    engine::drainAutoreleasePool();
}

// The checks do not depend on one another's results; the order decides only the order of the
// messages and which check fills the caches first. Missing required names therefore come before
// the details of sizes and sheets.
void Checker::runAll(const std::vector<RequiredName>& names)
{
    checkRequiredNames(names);
    checkClothes();
    checkDialogue();
    checkSizes();
    // A set, because the required names mention the same sheets again and again, and some of those
    // added here. Each sheet is then checked once, in name order. Note that icon8.plist and
    // icon8-hd.plist are two different sheets and both are included.
    std::set<std::string> sheets = {"duihuabiaoqing-hd.plist", "iphone5Add.plist", "icon8.plist"};
    for (int category = 1; category <= 8; ++category) {
        sheets.insert("icon" + std::to_string(category) + "-hd.plist");
    }
    for (const RequiredName& required : names) {
        if (!required.sheet.empty()) {
            sheets.insert(required.sheet);
        }
    }
    checkSheets({sheets.begin(), sheets.end()});
    checkDataFiles(names);
}

} // namespace content
