#pragma once
// The content manifest: the plain-text source of truth under content/ from which every asset
// is generated. UTF-8 files:
//   shapes.txt   the drawing templates:        shape | category | parts | what it is
//   tags.txt     the style tags:               tag | what it means
//   clothes.txt  one item a line:  id | shape | price | start | colours | tags | name | description
//   tasks.txt    one block a task: "== index | title | state", grading lines, dialogue lines
//   awards.txt   one award-only item a line:  id | task index or R | worst rank letter
// The formats are described at the top of each file. loadManifest() reads and checks them all
// and throws ManifestError naming the file and line of the first problem. The checks here are
// those of a single line and of references between the files (a shape, a tag, an award's item);
// completeness (every id the game names, 101 tasks) is content_check's, so that a small
// manifest still loads. Any thread: a Manifest is plain data.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Price text of items that cannot be bought (award-only items, diary awards, gift T-shirts).
inline constexpr int kUnbuyable = 9999999;

struct ShapeDef {
    std::string name; // "hair.long"
    int category = 0; // 1 .. 8
    int parts = 1;    // 1 .. 3
    std::string what; // the comment of shapes.txt
};

struct ClothesItem {
    std::string id;            // four digits; the first is the category
    int category = 0;          // 1 hair, 2 dress, 3 coat, 4 top, 5 bottom, 6 socks, 7 shoes, 8 accessory
    std::string shape;         // drawing template, "hair.long", "dress.gown", ... (shapes.txt)
    int parts = 1;             // worn pictures: given by the shape
    int price = 0;             // coins, or kUnbuyable
    bool ownedAtStart = false; // in the starter wardrobe
    bool inCatalogue = true;   // false for the T-shirts the content update adds (4201..4212)
    Rgb primary;
    Rgb secondary; // the primary again when the line names one colour
    bool hasSecondary = false;
    std::string pattern;           // "", "dots", "stripes", "checks", "flowers", "stars", "hearts",
                                   // or "motif:NAME" (a printed picture: "motif:robot", ...)
    std::vector<std::string> tags; // style tags the grading is derived from
    std::string name;              // short Chinese name
    std::string description;       // the description card's text
    int line = 0;                  // line in clothes.txt, for messages

    bool hasTag(const std::string& tag) const;
    std::string motif() const; // NAME of "motif:NAME", else ""
};

struct DialogueLine {
    std::string name;       // speaker display name, e.g. "苏蓝蓝", "大喵", "学校广播"
    std::string expression; // digits, or "" (no expression)
    std::string content;
};

struct TaskDef {
    int index = 0; // 1 .. 101
    std::string title;
    int state = 0;                   // initial state: 1 for task 1, 0 otherwise
    std::vector<std::string> wants;  // tags graded A for this task
    std::vector<std::string> likes;  // tags graded B
    std::vector<std::string> avoids; // tags graded F (the dialogue warns against them)
    std::vector<DialogueLine> lines;
    int line = 0; // line of the header in tasks.txt, for messages
};

struct AwardDef {
    std::string id;    // an accessory of the catalogue, unbuyable
    std::string index; // task index in decimal, or "R" for the random pool
    std::string rank;  // worst rank letter that still earns it: S, A, B or F ("-" for R)
};

struct Manifest {
    std::map<std::string, ShapeDef> shapes;
    std::vector<std::string> tags;    // in file order
    std::vector<ClothesItem> clothes; // in file order
    std::vector<TaskDef> tasks;       // by index, 1 .. n
    std::vector<AwardDef> awards;     // in file order

    const ClothesItem* find(const std::string& id) const;
    const TaskDef* task(int index) const; // none when absent
    bool hasTag(const std::string& tag) const;
};

Manifest loadManifest(const std::string& contentDir);

// What the game itself relies on in the catalogue: every id its screens and rules name (the
// default hair, the ids of the special depths, the card's own pictures, the diary's awards and
// outfit sets, the gift T-shirts) is there, the diary's awards cannot be bought, and the
// catalogue holds enough for the diary's largest wardrobe goal. One line per problem.
std::vector<std::string> checkGameIds(const Manifest& manifest);

// The single files, for tools and tests that build a manifest piece by piece. `file` names the
// source in messages. Each parse function expects the vocabularies it refers to in `manifest`.
void parseShapes(Manifest& manifest, const std::string& text, const std::string& file = "shapes.txt");
void parseTags(Manifest& manifest, const std::string& text, const std::string& file = "tags.txt");
void parseClothes(Manifest& manifest, const std::string& text, const std::string& file = "clothes.txt");
void parseTasks(Manifest& manifest, const std::string& text, const std::string& file = "tasks.txt");
void parseAwards(Manifest& manifest, const std::string& text, const std::string& file = "awards.txt");

// The speaker rules of the task dialogue, shared by the voices, the portraits and the checks:
// the voice file of a line ("voicedamiao2.wav", "voice路人.wav"), or "" for narration lines
// (speaker names starting with 学校); the portrait frame a line shows ("大喵2.png"), or "" when
// the line changes no portrait.
std::string voiceFileFor(const DialogueLine& line);
std::string portraitFrameFor(const DialogueLine& line);
// The voice id of a speaker name ("damiao" for 大喵..., the name itself for other speakers),
// or "" for narration.
std::string voiceIdFor(const std::string& name);
bool hasPortrait(const std::string& name); // one of the six portrait speakers

} // namespace content
