/*
 * Reads the five text files of a content directory into one Manifest, checking each line against
 * the game's fixed ids and against what was read before it. The parsers share the same line
 * reader, field splitter and error reporter, and the first bad line ends the load with a
 * ManifestError. Later files refer to earlier ones, so shapes and tags must be parsed before
 * clothes, tags before tasks, and clothes and tasks before awards. A separate check of a finished
 * manifest gathers missing game ids in a list instead of throwing. The last functions turn a
 * dialogue line's speaker into voice and portrait file names.
 */
#include "content/gen/common/Manifest.h"

#include "content/gen/common/GameTables.h"
#include "dressing/ClothesPictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace content {

namespace {

// Where a problem is: every message names the file and the line.
struct Where {
    std::string file;
    int line = 0;

    // Never returns, so the code after a failed check may rely on the condition it tested, such as
    // a pointer not being null.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ManifestError(file + ":" + std::to_string(line) + ": " + what);
    }
};

// Strips only these four ASCII characters, so the bytes of Chinese text are left whole. The '\r'
// matters because files are read in binary and lines ending in CR LF keep it.
std::string trim(const std::string& text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && isSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Keeps empty fields, so a line with n separators always gives n + 1 fields and callers can check
// the count: "a||b" gives three, and an empty text gives one empty field. There is no escape, so a
// field cannot contain its separator.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : text) {
        if (c == separator) {
            fields.push_back(trim(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(trim(field));
    return fields;
}

bool startsWith(const std::string& text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// An empty text is not a number, and only ASCII digits count.
bool isDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal number without sign or leading zeros, small enough for an int.
bool parseNumber(const std::string& text, int& value)
{
    // Nine digits give at most 999999999, which fits a 32-bit int, so stoi cannot overflow. "0" is
    // accepted and "007" is not. On failure the value is left as it was.
    if (!isDigits(text) || text.size() > 9 || (text.size() > 1 && text[0] == '0')) {
        return false;
    }
    value = std::stoi(text);
    return true;
}

// Byte offset of the first invalid UTF-8 sequence, or npos.
std::size_t invalidUtf8At(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        // The lead byte tells how many bytes follow. 0x80 .. 0xbf can only continue a character,
        // 0xc0 and 0xc1 could only begin overlong forms, and 0xf5 upwards would pass U+10FFFF, so
        // none of them may start one.
        if (c < 0x80) {
            extra = 0;
        } else if (c >= 0xc2 && c <= 0xdf) {
            extra = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            extra = 2;
        } else if (c >= 0xf0 && c <= 0xf4) {
            extra = 3;
        } else {
            return i;
        }
        // The last byte of the sequence must lie inside the text before the loop reads it. A
        // three-byte character cut to two bytes at the start gives 0 + 2 >= 2 and is reported at
        // offset 0.
        if (i + extra >= text.size() && extra > 0) {
            return i;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return i;
            }
        }
        i += 1 + extra;
    }
    return std::string::npos;
}

// The lines of a file that carry content: blank lines and comments are skipped, but counted.
struct SourceLine {
    // Counted from 1 over all the lines of the file, skipped ones included, so that messages match
    // what an editor shows.
    int number;
    std::string text;
};

std::vector<SourceLine> contentLines(const std::string& text, const std::string& file)
{
    std::vector<SourceLine> lines;
    std::istringstream stream(text);
    std::string line;
    int number = 0;
    while (std::getline(stream, line)) {
        ++number;
        // Checked before comments are dropped, so a comment with broken bytes is refused too.
        // Later code that counts characters relies on this check.
        if (invalidUtf8At(line) != std::string::npos) {
            Where{file, number}.fail("the line is not valid UTF-8");
        }
        const std::string trimmed = trim(line);
        // A '#' starts a comment only as the first character of the trimmed line, so the colours
        // in the middle of a clothes line are not cut off.
        if (trimmed.empty() || trimmed[0] == '#') {
            continue;
        }
        lines.push_back({number, trimmed});
    }
    return lines;
}

std::string readFile(const std::string& path)
{
    // Binary mode keeps the bytes as they are on every platform. An empty file gives an empty
    // text, not an error.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ManifestError(path + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads "#rrggbb" in either letter case: "#ff8000" gives 255, 128, 0. The colour is written only
// after the whole text has passed.
bool parseRgb(const std::string& text, Rgb& colour)
{
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    // With six hex digits made sure of here, stoi below can neither throw nor stop early. The cast
    // is needed because isxdigit is undefined for negative char values.
    for (std::size_t i = 1; i < 7; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    colour = {byte(1), byte(3), byte(5)};
    return true;
}

// Characters of a UTF-8 text.
std::size_t characters(const std::string& text)
{
    // Counts the bytes that are not continuation bytes, one for each character: 大喵 is six bytes
    // and counts as 2. It needs valid UTF-8 to be right.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// What fits the boxes the game draws the texts in: the card's description (243x223 points at
// size 24: ten characters a line, nine lines) and a dialogue line (262x224 at size 26: ten a
// line, eight lines), with room for the lines that break early at punctuation.
constexpr std::size_t kMaxDescription = 80;
// Ten characters on eight lines would fill the box at 80, so ten are held back, as for the
// description.
constexpr std::size_t kMaxDialogueLine = 70;

const std::set<std::string> kPatterns = {"dots", "stripes", "checks", "flowers", "stars", "hearts"};
const std::set<std::string> kMotifs = {"robot", "goat", "cat",  "chick",  "globe", "football",
                                       "hero",  "fawn", "bear", "kitten", "heart", "photo"};

// The accessory depths are fixed by id, so only some shapes look right at a given id (the notes
// at the end of shapes.txt); the same for the bottoms drawn at depths of their own.
void checkShapeAtDepth(const ClothesItem& item, const Where& where)
{
    // The id must already be known to be four digits, and the category and shape must be set, so
    // parseClothes calls this only after those checks.
    const int id = std::stoi(item.id);
    const std::string& shape = item.shape;
    if (item.category == 8) {
        // Wings and anklet are tied to their ids in both directions: the id demands the shape and
        // the shape demands the id. Comparing the two booleans catches either mismatch, and the
        // flag then selects the message.
        const bool wings = shape == "acc.wings";
        const bool anklet = shape == "acc.anklet";
        if (OutfitRules::listed(OutfitRules::kBehindEverythingIds, id) != wings) {
            where.fail(wings ? "acc.wings is drawn behind everything: only ids 8023 and 8027 may take it"
                             : "ids 8023 and 8027 are drawn behind everything: their shape must be acc.wings");
        }
        if ((id == OutfitRules::kAnkletId) != anklet) {
            where.fail(anklet ? "acc.anklet is drawn between the socks and the shoes: only id 8067 may take it"
                              : "id 8067 is drawn between the socks and the shoes: its shape must be acc.anklet");
        }
        // These two rules go one way only: the id limits the shape, but a scarf or a hat may also
        // be used at other ids.
        static const std::set<std::string> underHair = {"acc.necklace", "acc.scarf", "acc.earrings", "acc.bracelet",
                                                        "acc.bag"};
        static const std::set<std::string> inFront = {"acc.hat", "acc.crown", "acc.headband", "acc.glasses"};
        if (OutfitRules::isUnderHair(id) && !underHair.count(shape)) {
            where.fail("id " + item.id +
                       " is drawn under the hair: its shape must be a necklace, scarf, "
                       "earrings, bracelet or bag, not " +
                       shape);
        }
        if (OutfitRules::listed(OutfitRules::kInFrontOfEverythingIds, id) && !inFront.count(shape)) {
            where.fail("id " + item.id +
                       " is drawn in front of everything: its shape must be a hat, crown, "
                       "headband or glasses, not " +
                       shape);
        }
    }
    if (item.category == 5) {
        // Together with the next test this ties bottom.overall and id 5039 to each other, each
        // allowed only with the other.
        if (id == OutfitRules::kHighBottomId && shape != "bottom.overall") {
            where.fail("id 5039 is drawn in front of the hair: its shape must be bottom.overall");
        }
        // Elsewhere a bottom lies under the top, which would hide the straps and the bib: the
        // overall skirt would look like a plain skirt.
        if (id != OutfitRules::kHighBottomId && shape == "bottom.overall") {
            where.fail("bottom.overall shows its straps only at id 5039 (in front of the hair); id " + item.id +
                       " lies under the top");
        }
        if (OutfitRules::listed(OutfitRules::kLowBottomIds, id) && shape != "bottom.jeans" &&
            shape != "bottom.trousers") {
            where.fail("id " + item.id +
                       " is tucked in behind the shoes: its shape must be bottom.jeans or "
                       "bottom.trousers");
        }
    }
}

// Takes the field as colours, then optionally a space and a pattern: "#ff0000/#00ff00 motif:cat"
// gives two colours and the pattern "motif:cat". Without a space the pattern is not touched.
void parseColours(ClothesItem& item, const std::string& field, const Where& where)
{
    std::string colours = field;
    // The first space ends the colours, so none is allowed around the '/': "#ff0000 / #00ff00"
    // would be read as a pattern "/ #00ff00" and refused.
    const std::size_t space = field.find(' ');
    if (space != std::string::npos) {
        colours = field.substr(0, space);
        item.pattern = trim(field.substr(space + 1));
        if (startsWith(item.pattern, "motif:")) {
            // The six characters of "motif:" are dropped for the lookup, but the stored pattern
            // keeps them, which is how ClothesItem::motif later tells a motif from a plain
            // pattern.
            if (!kMotifs.count(item.pattern.substr(6))) {
                where.fail("unknown motif \"" + item.pattern + "\"");
            }
        } else if (!kPatterns.count(item.pattern)) {
            where.fail("unknown pattern \"" + item.pattern +
                       "\" (dots, stripes, checks, flowers, stars, "
                       "hearts or motif:NAME)");
        }
    }
    const std::vector<std::string> pair = split(colours, '/');
    // split returns at least one field, so pair[0] exists even for an empty text, and pair[1] is
    // read only when there are two.
    if (pair.size() > 2 || !parseRgb(pair[0], item.primary) ||
        (pair.size() == 2 && !parseRgb(pair[1], item.secondary))) {
        where.fail("colours must be \"#rrggbb\" or \"#rrggbb/#rrggbb\", not \"" + colours + "\"");
    }
    item.hasSecondary = pair.size() == 2;
    // The second colour repeats the first, so it holds a usable value even for code that does not
    // look at hasSecondary.
    if (!item.hasSecondary) {
        item.secondary = item.primary;
    }
}

// Returns the tags in the order written and accepts only those already in the manifest, so the
// tags must be loaded first. A trailing comma is an error: "casual," gives a second, empty tag,
// and parseTags lets no empty tag in.
std::vector<std::string> parseTagList(const Manifest& manifest, const std::string& field, const Where& where,
                                      bool allowEmpty)
{
    std::vector<std::string> tags;
    if (field.empty()) {
        if (!allowEmpty) {
            where.fail("at least one tag is needed");
        }
        return tags;
    }
    for (const std::string& tag : split(field, ',')) {
        if (!manifest.hasTag(tag)) {
            where.fail("unknown tag \"" + tag + "\" (tags.txt)");
        }
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) {
            where.fail("tag \"" + tag + "\" is named twice");
        }
        tags.push_back(tag);
    }
    return tags;
}

// Ties the start of a speaker's name to the id used in voice file names. A name in this table also
// has a portrait.
struct Speaker {
    std::string_view prefix;
    std::string_view voiceId;
};

// First matching prefix wins.
constexpr std::array<Speaker, 6> kSpeakers = {{
    {"大喵", "damiao"},
    {"姐姐", "jiejie"},
    {"江川南", "jiangchuannan"},
    {"设计师", "shejishi"},
    {"少年", "shaonian"},
    {"苏蓝蓝", "sulanlan"},
}};
// A name that starts with this is narration, with neither voice nor portrait.
constexpr std::string_view kNarrationPrefix = "学校";

} // namespace

bool ClothesItem::hasTag(const std::string& tag) const
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Gives "cat" for "motif:cat", and an empty text for a plain pattern or none.
std::string ClothesItem::motif() const
{
    return startsWith(pattern, "motif:") ? pattern.substr(6) : std::string();
}

// Searches from the front and returns null when the id is absent. The pointer leads into the
// clothes vector, so adding an item may invalidate it.
const ClothesItem* Manifest::find(const std::string& id) const
{
    for (const ClothesItem& item : clothes) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

const TaskDef* Manifest::task(int index) const
{
    // Tasks count from 1 and parseTasks accepts them only in unbroken order, so task n sits at
    // position n - 1. Zero, negative and too large indexes give null.
    if (index < 1 || index > static_cast<int>(tasks.size())) {
        return nullptr;
    }
    return &tasks[static_cast<std::size_t>(index - 1)];
}

bool Manifest::hasTag(const std::string& tag) const
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Adds one shape for each line, under its name. Clothes take their number of parts from here, so
// the limits on parts below hold for the items as well.
void parseShapes(Manifest& manifest, const std::string& text, const std::string& file)
{
    for (const SourceLine& line : contentLines(text, file)) {
        const Where where{file, line.number};
        const std::vector<std::string> fields = split(line.text, '|');
        if (fields.size() != 4) {
            where.fail("expected \"shape | category | parts | what it is\"");
        }
        ShapeDef shape;
        shape.name = fields[0];
        if (shape.name.empty() || shape.name.find(' ') != std::string::npos) {
            where.fail("a shape name is one word");
        }
        if (!parseNumber(fields[1], shape.category) || shape.category < 1 || shape.category > 8) {
            where.fail("the category is a number from 1 to 8");
        }
        if (!parseNumber(fields[2], shape.parts) || shape.parts < 1 || shape.parts > 3) {
            where.fail("parts is 1, 2 or 3");
        }
        // Only a dress has a third picture; the other categories ignore it.
        if (shape.parts == 3 && shape.category != 2) {
            where.fail("only a dress can have three parts");
        }
        // Tops, bottoms and socks have no picture behind the body.
        if (shape.parts > 1 && (shape.category == 4 || shape.category == 5 || shape.category == 6)) {
            where.fail("tops, bottoms and socks are drawn in one part");
        }
        shape.what = fields[3];
        // Tested before storing, because assigning through [] would silently replace the earlier
        // shape.
        if (manifest.shapes.count(shape.name)) {
            where.fail("shape \"" + shape.name + "\" is defined twice");
        }
        manifest.shapes[shape.name] = shape;
    }
}

void parseTags(Manifest& manifest, const std::string& text, const std::string& file)
{
    for (const SourceLine& line : contentLines(text, file)) {
        const Where where{file, line.number};
        const std::vector<std::string> fields = split(line.text, '|');
        // A comma or a space in a tag would make it impossible to name in the comma-separated
        // lists of the other files. The meaning is there for the reader of the file and is not
        // kept.
        if (fields.size() != 2 || fields[0].empty() || fields[0].find_first_of(" ,") != std::string::npos) {
            where.fail("expected \"tag | what it means\" with a one-word tag");
        }
        if (manifest.hasTag(fields[0])) {
            where.fail("tag \"" + fields[0] + "\" is defined twice");
        }
        manifest.tags.push_back(fields[0]);
    }
}

void parseClothes(Manifest& manifest, const std::string& text, const std::string& file)
{
    // Filled from the items already in the manifest, so an id repeated in a second text parsed
    // into the same manifest is caught too.
    std::set<std::string> seen;
    for (const ClothesItem& item : manifest.clothes) {
        seen.insert(item.id);
    }
    for (const SourceLine& line : contentLines(text, file)) {
        const Where where{file, line.number};
        const std::vector<std::string> fields = split(line.text, '|');
        if (fields.size() != 8) {
            where.fail("expected 8 fields: id | shape | price | start | colours | tags | name | description");
        }
        ClothesItem item;
        item.line = line.number;
        item.id = fields[0];
        if (item.id.size() != 4 || !isDigits(item.id) || item.id[0] < '1' || item.id[0] > '8') {
            where.fail("an id is four digits whose first is the category 1 .. 8, not \"" + item.id + "\"");
        }
        // insert reports false when the id was there already, so one call both tests and records
        // it.
        if (!seen.insert(item.id).second) {
            where.fail("id " + item.id + " is listed twice");
        }
        // The first digit is the category: '4' - '0' makes 4 of id 4201. The check above keeps it
        // within 1 .. 8, which is what the scoring tables indexed by it need.
        item.category = item.id[0] - '0';

        const auto shape = manifest.shapes.find(fields[1]);
        if (shape == manifest.shapes.end()) {
            where.fail("unknown shape \"" + fields[1] + "\" (shapes.txt)");
        }
        // The category is stated twice, by the id and by the shape, and the two must agree: a 4xxx
        // item cannot take a dress shape.
        if (shape->second.category != item.category) {
            where.fail("shape " + fields[1] + " is of category " + std::to_string(shape->second.category) +
                       ", but id " + item.id + " is of category " + std::to_string(item.category));
        }
        item.shape = shape->first;
        item.parts = shape->second.parts;
        checkShapeAtDepth(item, where);

        if (fields[2] == "-") {
            // kUnbuyable doubles as the mark for "not for sale", so a written price must stay
            // below it or it would be taken for that mark.
            item.price = kUnbuyable;
        } else if (!parseNumber(fields[2], item.price) || item.price >= kUnbuyable) {
            where.fail("the price is a number of coins below " + std::to_string(kUnbuyable) + ", or \"-\"");
        }

        const std::string& start = fields[3];
        if (start == "own") {
            item.ownedAtStart = true;
        } else if (start == "update") {
            item.inCatalogue = false;
        } else if (start != "-") {
            where.fail("start is \"own\", \"-\" or \"update\", not \"" + start + "\"");
        }

        const int id = std::stoi(item.id);
        const bool gift = id >= tables::kFirstGiftTshirt && id <= tables::kLastGiftTshirt;
        // Must hold both ways: a gift T-shirt has to say "update", and no other item may. Both
        // sides are booleans, so != is true when just one of them holds.
        if (gift != !item.inCatalogue) {
            where.fail(gift ? "the T-shirts 4201 .. 4212 come with the game's content update: start \"update\""
                            : "only the T-shirts 4201 .. 4212 come with the content update");
        }
        if (gift) {
            // The content update gives them these fields whatever the manifest says.
            const int expected = id <= tables::kLastUnbuyableGiftTshirt ? kUnbuyable : tables::kGiftTshirtPrice;
            // The range splits after 4207: 4207 must have "-" and 4208 must cost 50000.
            if (item.price != expected) {
                where.fail(id <= tables::kLastUnbuyableGiftTshirt
                               ? "the daily gift T-shirts 4201 .. 4207 cannot be bought: price \"-\""
                               : "the T-shirts 4208 .. 4212 cost 50000");
            }
            if (item.shape != "top.tshirt") {
                where.fail("the gift T-shirts are of shape top.tshirt");
            }
        }
        // Needs both the start and the price, so it comes after the two fields are read.
        if (item.ownedAtStart && item.price == kUnbuyable) {
            // Harmless for the game, but an item nobody can get otherwise is usually a typo.
            where.fail("an item owned at the start should have a price (it shows in the shop)");
        }

        parseColours(item, fields[4], where);
        item.tags = parseTagList(manifest, fields[5], where, false);
        item.name = fields[6];
        item.description = fields[7];
        if (item.name.empty() || item.description.empty()) {
            where.fail("the name and the description must not be empty");
        }
        // The limit is in characters, not bytes: 80 Chinese characters take 240 bytes and still
        // fit.
        if (characters(item.description) > kMaxDescription) {
            where.fail("the description has " + std::to_string(characters(item.description)) +
                       " characters; the card shows " + std::to_string(kMaxDescription));
        }
        manifest.clothes.push_back(std::move(item));
    }
}

// Reads the file as a sequence of blocks: a "==" header, the grading lines, then the dialogue. A
// task is stored as soon as its header is read and filled in place by the lines that follow.
void parseTasks(Manifest& manifest, const std::string& text, const std::string& file)
{
    // Points at the task being filled, inside manifest.tasks. It is null until the first header,
    // and has to be set again after each push_back because the vector may move its elements.
    TaskDef* current = nullptr;
    // Checks what can be judged only when a task is complete, so it runs at the next header and
    // once more at the end. Its messages give the line of the task's header, not the line reached.
    // "likes:" may be missing.
    const auto finish = [&]() {
        if (!current) {
            return;
        }
        const Where at{file, current->line};
        if (current->wants.empty()) {
            at.fail("task " + std::to_string(current->index) + " needs a \"wants:\" line");
        }
        if (current->avoids.empty()) {
            at.fail("task " + std::to_string(current->index) + " needs an \"avoids:\" line");
        }
        const int count = static_cast<int>(current->lines.size());
        if (count < tables::kMinDialogueLines || count > tables::kMaxDialogueLines) {
            at.fail("task " + std::to_string(current->index) + " has " + std::to_string(count) +
                    " dialogue lines; a dialogue has 4 to 12");
        }
        if (current->index == tables::kRewrittenTask && count < tables::kRewrittenTaskMinLines) {
            at.fail("task 94 needs at least 9 lines: the game rewrites its ninth");
        }
    };

    for (const SourceLine& line : contentLines(text, file)) {
        const Where where{file, line.number};
        if (startsWith(line.text, "==")) {
            // Must come before the new task is stored, while current still points at the finished
            // one.
            finish();
            const std::vector<std::string> fields = split(line.text.substr(2), '|');
            TaskDef task;
            task.line = line.number;
            if (fields.size() != 3 || !parseNumber(fields[0], task.index) || fields[1].empty() ||
                !parseNumber(fields[2], task.state)) {
                where.fail("a task starts with \"== index | title | state\"");
            }
            // The next index is the number of tasks so far plus one, so gaps, repeats and swaps
            // are all refused. Manifest::task depends on it.
            const int expected = static_cast<int>(manifest.tasks.size()) + 1;
            if (task.index != expected) {
                where.fail("task " + std::to_string(task.index) + " out of order: task " + std::to_string(expected) +
                           " comes next");
            }
            if (task.state != (task.index == 1 ? 1 : 0)) {
                where.fail("task 1 starts open (state 1), every other task locked (state 0)");
            }
            task.title = fields[1];
            manifest.tasks.push_back(std::move(task));
            current = &manifest.tasks.back();
            continue;
        }
        if (!current) {
            where.fail("text before the first task header \"== index | title | state\"");
        }
        // Only the first ASCII colon splits the line, so the content may hold more of them. The
        // full-width colon of Chinese text is not a separator.
        const std::size_t colon = line.text.find(':');
        if (colon == std::string::npos || colon == 0) {
            where.fail("expected \"wants:\", \"likes:\", \"avoids:\" or a dialogue line \"NAME: content\"");
        }
        const std::string key = trim(line.text.substr(0, colon));
        const std::string value = trim(line.text.substr(colon + 1));
        // Stays null for a dialogue line. The three keywords are therefore reserved and cannot be
        // speaker names.
        std::vector<std::string>* grades = nullptr;
        if (key == "wants") {
            grades = &current->wants;
        } else if (key == "likes") {
            grades = &current->likes;
        } else if (key == "avoids") {
            grades = &current->avoids;
        }
        if (grades) {
            if (!current->lines.empty()) {
                where.fail("the grading lines come before the dialogue");
            }
            // A list that was given cannot be empty, since parseTagList refuses an empty one here,
            // so a filled list means the keyword was already used.
            if (!grades->empty()) {
                where.fail("\"" + key + ":\" is given twice");
            }
            *grades = parseTagList(manifest, value, where, false);
            // Counted again over all three lists after each one is read, so the order of the
            // grading lines does not matter. parseTagList lets no tag repeat within one list, so a
            // count of 2 means two different lists.
            for (const std::string& tag : *grades) {
                const int lists = (std::count(current->wants.begin(), current->wants.end(), tag) +
                                   std::count(current->likes.begin(), current->likes.end(), tag) +
                                   std::count(current->avoids.begin(), current->avoids.end(), tag));
                if (lists > 1) {
                    where.fail("tag \"" + tag + "\" is in two grading lists");
                }
            }
            continue;
        }
        if (key.find(' ') != std::string::npos) {
            where.fail("a speaker name has no spaces: \"" + key + "\"");
        }
        DialogueLine dialogue;
        // Digits at the end of the speaker are the expression: 大喵2 becomes the name 大喵 and the
        // expression "2". Walking back over bytes works because no byte of a multi-byte UTF-8
        // character can equal an ASCII digit. Without digits the expression stays empty.
        std::size_t digits = key.size();
        while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9') {
            --digits;
        }
        dialogue.name = key.substr(0, digits);
        dialogue.expression = key.substr(digits);
        dialogue.content = value;
        if (dialogue.name.empty()) {
            where.fail("a speaker name cannot be only digits");
        }
        if (dialogue.content.empty()) {
            where.fail("a dialogue line needs content after the speaker");
        }
        if (characters(dialogue.content) > kMaxDialogueLine) {
            where.fail("the line has " + std::to_string(characters(dialogue.content)) +
                       " characters; the dialogue box shows " + std::to_string(kMaxDialogueLine));
        }
        current->lines.push_back(std::move(dialogue));
    }
    // The last task has no header after it to close it. For a file without tasks this does
    // nothing.
    finish();
}

// Reads which items are earned, each either from the random pool ("R") or from a task with the
// worst rank that still earns it. Both the clothes and the tasks must be in the manifest by now.
void parseAwards(Manifest& manifest, const std::string& text, const std::string& file)
{
    std::set<std::string> seen;
    int pool = 0;
    for (const SourceLine& line : contentLines(text, file)) {
        const Where where{file, line.number};
        const std::vector<std::string> fields = split(line.text, '|');
        if (fields.size() != 3) {
            where.fail("expected \"id | task index or R | worst rank\"");
        }
        AwardDef award{fields[0], fields[1], fields[2]};
        // An id that is found has passed the four-digit check of parseClothes, so stoi below
        // cannot throw.
        const ClothesItem* item = manifest.find(award.id);
        if (!item) {
            where.fail("id " + award.id + " is not in clothes.txt");
        }
        if (item->category != 8 || !item->inCatalogue || item->price != kUnbuyable || item->ownedAtStart) {
            where.fail(
                "an award-only item is an accessory of the catalogue with price \"-\", not owned at "
                "the start: " +
                award.id + " is not");
        }
        // An item belongs to one way of earning it, so those the diary gives away are refused
        // here. The zeros that pad the diary's lists match no item, as ids start at 1000.
        for (const tables::DiaryAward& diary : tables::kDiaryAwards) {
            if (tables::contains(diary.ids, std::stoi(award.id))) {
                where.fail("id " + award.id + " is the award of diary entry " + std::to_string(diary.entry));
            }
        }
        if (!seen.insert(award.id).second) {
            where.fail("id " + award.id + " is listed twice");
        }
        if (award.index == "R") {
            if (award.rank != "-") {
                where.fail("an item of the random pool has no rank: \"-\"");
            }
            // Counted before the comparison, so the 51st item passes and the 52nd fails.
            if (++pool > tables::kMaxRandomPool) {
                where.fail("the random pool holds at most 51 items");
            }
        } else {
            int index = 0;
            // parseNumber runs first and sets the index that the task lookup then uses.
            if (!parseNumber(award.index, index) || !manifest.task(index)) {
                where.fail("\"" + award.index + "\" is neither \"R\" nor a task of tasks.txt");
            }
            if (award.rank != "S" && award.rank != "A" && award.rank != "B" && award.rank != "F") {
                where.fail("the worst rank that still earns the item is S, A, B or F");
            }
        }
        manifest.awards.push_back(std::move(award));
    }
}

// Returns a manifest only when all five files pass; the first error leaves as an exception and
// nothing partly filled reaches the caller.
Manifest loadManifest(const std::string& contentDir)
{
    Manifest manifest;
    // The full path serves both to open the file and to name it in messages.
    const auto load = [&](const char* name, auto parse) {
        const std::string path = contentDir + "/" + name;
        parse(manifest, readFile(path), path);
    };
    // The order is the order of dependence: clothes look up shapes and tags, tasks look up tags,
    // and awards look up clothes and tasks. Moving a line up would make valid references look
    // unknown.
    load("shapes.txt", parseShapes);
    load("tags.txt", parseTags);
    load("clothes.txt", parseClothes);
    load("tasks.txt", parseTasks);
    load("awards.txt", parseAwards);
    return manifest;
}

// Looks for the items the game names by number and returns one message for each problem, so a
// single run shows them all. An id needed for several reasons is reported once for each of them.
std::vector<std::string> checkGameIds(const Manifest& manifest)
{
    std::vector<std::string> problems;
    // Returns null for a missing item, but still returns one that is outside the catalogue after
    // reporting it, so the caller can check it further.
    const auto need = [&](int number, const std::string& why) {
        const std::string id = std::to_string(number);
        const ClothesItem* item = manifest.find(id);
        if (!item) {
            problems.push_back("clothes.txt has no item " + id + " (" + why + ")");
        } else if (!item->inCatalogue) {
            problems.push_back("item " + id + " (" + why + ") must be in the catalogue, not a content update");
        }
        return item;
    };
    const auto needAll = [&](const auto& ids, const std::string& why) {
        for (const int id : ids) {
            need(id, why);
        }
    };
    need(OutfitRules::itemNumber(ClothesCategory::kDefaultHair), "the hair the girl starts in");
    needAll(OutfitRules::kUnderHairIds, "an accessory drawn under the hair");
    // Both ends belong to the range.
    for (int id = OutfitRules::kUnderHairRangeFirst; id <= OutfitRules::kUnderHairRangeLast; ++id) {
        need(id, "an accessory drawn under the hair");
    }
    needAll(OutfitRules::kInFrontOfEverythingIds, "an accessory drawn in front of everything");
    needAll(OutfitRules::kBehindEverythingIds, "an accessory drawn behind everything");
    need(OutfitRules::kAnkletId, "the anklet between the socks and the shoes");
    needAll(std::array{8060, 8069}, "an accessory the outfit names at the usual depth");
    needAll(OutfitRules::kLowBottomIds, "a bottom tucked in behind the shoes");
    need(OutfitRules::kHighBottomId, "the bottom drawn in front of the hair");
    needAll(ClothesPictures::kCardPictureIds, "a card picture of its own");
    needAll(ClothesPictures::kBottomAnchorIds, "hung from its lower edge on the card");
    needAll(tables::kOutfitSet20, "an item of the diary's first outfit set");
    needAll(tables::kOutfitSet21, "an item of the diary's second outfit set");
    for (const tables::DiaryAward& diary : tables::kDiaryAwards) {
        for (const int id : diary.ids) {
            // Zero fills up the lists of entries with fewer than three items and is not an id.
            if (id == 0) {
                continue;
            }
            const ClothesItem* item = need(id, "the award of diary entry " + std::to_string(diary.entry));
            // A missing item was already reported by need, so only one that exists is tested. An
            // item that could be bought or was owned from the start would be no award.
            if (item && (item->price != kUnbuyable || item->ownedAtStart)) {
                problems.push_back("item " + item->id + " is the award of diary entry " + std::to_string(diary.entry) +
                                   ": it cannot be bought (\"-\") and nobody owns it at the start");
            }
        }
    }
    // Uses find and not need, because these items are outside the catalogue by rule and need would
    // report each of them for it.
    for (int id = tables::kFirstGiftTshirt; id <= tables::kLastGiftTshirt; ++id) {
        if (!manifest.find(std::to_string(id))) {
            problems.push_back("clothes.txt has no item " + std::to_string(id) +
                               " (a gift T-shirt of the content update)");
        }
    }
    // The diary's largest wardrobe goal counts owned items; the catalogue, the update's T-shirts
    // left aside, keeps a margin of 20 so that the goal does not need every last item.
    constexpr std::size_t kCatalogueFloor = tables::kMostClothesGoal + 20;
    // Counts catalogue items whether they can be bought or not, so award-only ones are included.
    const std::size_t inCatalogue = std::size_t(std::count_if(manifest.clothes.begin(), manifest.clothes.end(),
                                                              [](const ClothesItem& c) { return c.inCatalogue; }));
    if (inCatalogue < kCatalogueFloor) {
        problems.push_back("the catalogue has " + std::to_string(inCatalogue) + " items; the diary asks for " +
                           std::to_string(tables::kMostClothesGoal) + " owned, so it needs at least " +
                           std::to_string(kCatalogueFloor));
    }
    return problems;
}

// Narration gives an empty id, a name that starts with a known prefix gives that speaker's id, and
// any other name stands for itself. Only the start is compared, so 少年 followed by more characters
// still has the voice "shaonian".
std::string voiceIdFor(const std::string& name)
{
    if (startsWith(name, kNarrationPrefix)) {
        return {};
    }
    for (const Speaker& speaker : kSpeakers) {
        if (startsWith(name, speaker.prefix)) {
            return std::string(speaker.voiceId);
        }
    }
    return name;
}

bool hasPortrait(const std::string& name)
{
    // Narration is tested first in the dialogue; no portrait prefix starts with 学校 anyway.
    if (startsWith(name, kNarrationPrefix)) {
        return false;
    }
    return std::any_of(kSpeakers.begin(), kSpeakers.end(),
                       [&](const Speaker& speaker) { return startsWith(name, speaker.prefix); });
}

std::string voiceFileFor(const DialogueLine& line)
{
    const std::string id = voiceIdFor(line.name);
    // 大喵 with expression "2" gives "voicedamiao2.wav". The empty id of narration must give no file
    // name at all, not "voice.wav".
    return id.empty() ? std::string() : "voice" + id + line.expression + ".wav";
}

std::string portraitFrameFor(const DialogueLine& line)
{
    // Built from the name as written, not from the voice id: 大喵 with expression "2" gives
    // "大喵2.png". Two names that share a prefix therefore share a voice but have frames of their
    // own.
    return hasPortrait(line.name) ? line.name + line.expression + ".png" : std::string();
}

} // namespace content
