// The clothes program on a small manifest: the files it writes (worn pictures by parts, card
// pictures, icon sheets, portraits, the cat and the two figures), the placements it reports,
// and that the same manifest always gives the same bytes.
#include "ClothesFixture.h"

#include "content/gen/clothes/Cards.h"
#include "content/gen/clothes/Clothes.h"
#include "dressing/ClothesPictures.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace clothes_test;
using content::ClothesItem;
using content::Manifest;
namespace fs = std::filesystem;

namespace {

// Each object owns a folder of its own and deletes it with everything inside when it goes out of
// scope, so files must be read while the object is still alive. The slash operator gives a
// std::string, not a path, because the readers used here take strings.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& name)
    {
        // One counter serves all objects in the process, and the process id keeps parallel test
        // processes apart. Two folders asked for as "run" in one test therefore end in, say, -1
        // and -2 and never share files.
        static int counter = 0;
        path = fs::temp_directory_path() /
               ("vestiro-clothes-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // An earlier process with the same id may have left a folder behind; its stale files would
        // make the checks that look for a file pass wrongly.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// Every line carries the same text, because the portrait tests look only at who speaks and with
// which expression.
content::DialogueLine speech(const std::string& name, const std::string& expression)
{
    return {name, expression, "……"};
}

// Starts from the shared shape table and adds a few items picked to reach the different branches:
// one part or several, own card picture or not, hung from the top or the bottom. The exact sets of
// frames expected below depend on this list, so an added accessory or speaker means changing them
// too.
Manifest smallManifest()
{
    Manifest m = vocabulary();
    auto add = [&](const std::string& id, const std::string& shape, const std::string& pattern = "") {
        // The part count comes from the shape table, so an item cannot disagree with its shape;
        // at() throws on a shape name the table lacks.
        const int parts = m.shapes.at(shape).parts;
        m.clothes.push_back(item(id, shape, parts, "#f7c6c7", "#5b7fb0", pattern));
    };
    add("1055", "hair.long");
    add("1029", "hair.bun");       // has a card picture of its own
    add("2003", "dress.princess"); // three parts
    add("3004", "coat.jacket");    // own card picture, two parts
    add("4100", "top.blouse", "checks");
    add("4201", "top.tshirt", "motif:robot");
    add("5039", "bottom.overall");
    add("6103", "socks.knee");  // hangs from its lower edge on the card
    add("7100", "shoes.heels"); // hangs from its lower edge, two parts
    add("7004", "shoes.boots"); // own card picture
    add("8023", "acc.wings");   // own card picture
    add("8100", "acc.hat");
    content::TaskDef task;
    task.index = 1;
    task.title = "开学第一天";
    // An empty expression gives a frame named after the speaker alone (江川南.png), otherwise the
    // expression is appended (苏蓝蓝1.png). The broadcast and the passer-by are here to show that
    // they get no frame, even when an expression is given.
    task.lines = {speech("苏蓝蓝", "1"),  speech("大喵", "3"), speech("姐姐", "3"),    speech("江川南", ""),
                  speech("设计师", "12"), speech("少年", "5"), speech("学校广播", ""), speech("路人", "2")};
    m.tasks.push_back(task);
    return m;
}

// Collects the names into a sorted set, so sheets compare equal whatever order their frames are
// packed in.
std::set<std::string> frameNames(const std::string& plist)
{
    const auto result = engine::PlistReader::readFile(plist);
    EXPECT_TRUE(result.ok()) << plist;
    std::set<std::string> names;
    if (auto* frames = result.dict->objectForKeyAs<engine::ValueDict>("frames")) {
        for (const std::string& k : frames->allKeys()) {
            names.insert(k);
        }
    }
    return names;
}

// "x,y,w,h" of a frame.
std::vector<int> frameRect(const std::string& plist, const std::string& frame)
{
    // If the sheet has no such frame, or the frame no "rect" string, the result is an empty
    // vector; callers assert a size of 4 before they index it. The string is plain numbers and
    // commas: "2,2,110,110" gives {2, 2, 110, 110}.
    const auto result = engine::PlistReader::readFile(plist);
    auto* frames = result.dict->objectForKeyAs<engine::ValueDict>("frames");
    auto* f = frames ? frames->objectForKeyAs<engine::ValueDict>(frame) : nullptr;
    auto* rect = f ? f->objectForKeyAs<engine::ValueString>("rect") : nullptr;
    std::vector<int> v;
    if (rect) {
        std::stringstream s(rect->getString());
        std::string n;
        while (std::getline(s, n, ',')) {
            v.push_back(std::stoi(n));
        }
    }
    return v;
}

// Leaves 0x0 when the file is missing or is not a readable PNG. Cairo hands back an error surface
// rather than null in that case, so the status is checked before the size is read, and the surface
// is destroyed either way.
void pictureSize(const std::string& path, int& w, int& h)
{
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    w = h = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
    }
    cairo_surface_destroy(s);
}

// Runs the whole program once into a fresh folder. The folder is a member, so the written files
// last exactly as long as the run object, which tests keep in a local variable while they read
// them.
struct ProgramRun {
    TempDir dir;
    content::Placements placements;
    explicit ProgramRun(const Manifest& m) : dir("run")
    {
        content::Output out(dir.path.string());
        placements = content::drawClothes(m, out);
        content::drawCharacters(m, out);
    }
};

} // namespace

TEST(ClothesProgram, WritesThePicturesEachItemNeeds)
{
    const Manifest m = smallManifest();
    const ProgramRun run(m);
    for (const ClothesItem& it : m.clothes) {
        SCOPED_TRACE(it.id);
        for (int p = 1; p <= it.parts; ++p) {
            EXPECT_TRUE(fs::exists(run.dir / ClothesPictures::worn(it.id, it.parts, p)));
        }
        // Comparing the two truth values checks both directions: the joined picture must exist for
        // items of several parts and must be absent for the others. The next check does the same
        // for card pictures.
        EXPECT_EQ(fs::exists(run.dir / (it.id + "quan-hd.png")), it.parts > 1);
        EXPECT_EQ(fs::exists(run.dir / ("D" + it.id + "-hd.png")), content::cards::hasOwnCardPicture(it.id));
        const std::string sheet = run.dir / ("icon" + std::to_string(it.category) + "-hd.plist");
        const auto rect = frameRect(sheet, "icon" + it.id + ".png");
        ASSERT_EQ(rect.size(), 4u);
        EXPECT_EQ(rect[2], content::cards::kIconSize);
        EXPECT_EQ(rect[3], content::cards::kIconSize);
    }
    for (const char* name : {"D_lanlan-hd.png", "biyan-hd.png", "jichuchangT-hd.png"}) {
        EXPECT_TRUE(fs::exists(run.dir / name)) << name;
    }
    // The accessories' sheet is described under both names.
    EXPECT_EQ(frameNames(run.dir / "icon8.plist"), frameNames(run.dir / "icon8-hd.plist"));
    EXPECT_EQ(frameNames(run.dir / "icon8.plist"), (std::set<std::string>{"icon8023.png", "icon8100.png"}));
}

TEST(ClothesProgram, CardPicturesFitTheLeftOfTheCard)
{
    const Manifest m = smallManifest();
    const ProgramRun run(m);
    for (const ClothesItem& it : m.clothes) {
        SCOPED_TRACE(it.id);
        const auto& p = run.placements.at(it.id);
        std::string picture = it.id + "-hd.png";
        // An item's own card picture wins over the joined one: 3004 has two parts but is shown by
        // D3004-hd.png, while 2003, with three parts and no picture of its own, is shown by
        // 2003quan-hd.png.
        if (content::cards::hasOwnCardPicture(it.id)) {
            picture = "D" + it.id + "-hd.png";
        } else if (it.parts > 1) {
            picture = it.id + "quan-hd.png";
        }
        int w, h;
        pictureSize(run.dir / picture, w, h);
        ASSERT_GT(w, 0);
        // cardX is the picture's right edge, so the left edge is cardX minus the scaled width.
        // With cardX 289 and scale 1, a picture may be at most 249 wide before it passes the limit
        // of 40.
        const double sw = w * p.cardScale;
        const double sh = h * p.cardScale;
        // Right of the card's left edge and left of the description text (x 341).
        EXPECT_GE(p.cardX - sw, 40);
        EXPECT_LE(p.cardX, 335);
        // For items that hang from their lower edge cardY is the bottom, so the height is taken
        // off to find the top; for the others cardY already is the top.
        const double top = content::cards::hangsFromBottom(it.id) ? p.cardY - sh : p.cardY;
        EXPECT_GE(top, 270);
        EXPECT_LE(top + sh, 700);
        if (picture != it.id + "-hd.png") {
            EXPECT_FLOAT_EQ(p.cardScale, 1.0f) << "drawn pictures are drawn at the size shown";
        }
    }
    // The gift T-shirt's fields are the ones the game's content update gives it.
    const auto& tee = run.placements.at("4201");
    EXPECT_EQ(tee.x, 331);
    EXPECT_EQ(tee.y, 229);
    EXPECT_EQ(tee.cardX, 289);
    EXPECT_EQ(tee.cardY, 360);
    EXPECT_FLOAT_EQ(tee.cardScale, 1.0f);
    EXPECT_EQ(run.placements.at("1055").x, 386);
    EXPECT_EQ(run.placements.at("1055").y, 94);
}

TEST(ClothesProgram, PortraitsCoverEverySpeakerWithAFaceAndNoOther)
{
    const ProgramRun run(smallManifest());
    // 大喵2.png is expected although no line in the manifest uses that expression; it belongs to the
    // dialogue's opening state.
    const std::string sheet = run.dir / "duihuabiaoqing-hd.plist";
    // The frames the dialogue starts with, and those of the script; narration and speakers
    // without a portrait have none.
    const std::set<std::string> expected = {"大喵2.png",  "苏蓝蓝1.png",  "大喵3.png", "姐姐3.png",
                                            "江川南.png", "设计师12.png", "少年5.png"};
    EXPECT_EQ(frameNames(sheet), expected);
    for (const std::string& frame : expected) {
        const auto rect = frameRect(sheet, frame);
        ASSERT_EQ(rect.size(), 4u) << frame;
        EXPECT_EQ(rect[2], 240) << frame;
        EXPECT_EQ(rect[3], 300) << frame;
    }
}

TEST(ClothesProgram, TheCatHasFiveDistinctMoods)
{
    const ProgramRun run(smallManifest());
    std::vector<std::vector<unsigned char>> moods;
    for (int i = 1; i <= 5; ++i) {
        const std::string path = run.dir / ("P_dm0" + std::to_string(i) + "-hd.png");
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
        EXPECT_EQ(cairo_image_surface_get_width(s), 220);
        EXPECT_EQ(cairo_image_surface_get_height(s), 240);
        const unsigned char* d = cairo_image_surface_get_data(s);
        // The pixels are copied out because the surface's memory goes away with the surface below.
        moods.emplace_back(d, d + cairo_image_surface_get_stride(s) * 240);
        cairo_surface_destroy(s);
    }
    // Compares each pair once, ten pairs for five moods. A pixel is four bytes, so the inner loop
    // steps by four and counts a pixel once however many of its channels differ. The limit of 400
    // is under one percent of the 52800 pixels.
    for (size_t a = 0; a < moods.size(); ++a) {
        for (size_t b = a + 1; b < moods.size(); ++b) {
            size_t differ = 0;
            for (size_t i = 0; i < moods[a].size(); i += 4) {
                differ += std::memcmp(&moods[a][i], &moods[b][i], 4) != 0;
            }
            // More than a few stray pixels: the faces are different.
            EXPECT_GT(differ, 400u) << "P_dm0" << a + 1 << " and P_dm0" << b + 1;
        }
    }
    int w, h;
    pictureSize(run.dir / "R_xiaolanlan-hd.png", w, h);
    EXPECT_NEAR(h, 200, 20);
    pictureSize(run.dir / "W_jiejie-hd.png", w, h);
    // A missing file would give height 0 and pass this upper limit; the width check after it
    // catches that case.
    EXPECT_LE(h, 346);
    EXPECT_NEAR(w, 300, 10);
}

TEST(ClothesProgram, TheSameManifestGivesTheSameBytes)
{
    const Manifest m = smallManifest();
    const ProgramRun a(m), b(m);
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(a.dir.path)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(b.dir / name));
        EXPECT_EQ(readText(entry.path().string()), readText(b.dir / name));
        ++files;
    }
    // Without this count an empty folder would pass, since the loop would have nothing to compare.
    EXPECT_GT(files, 20u);
}

TEST(ClothesProgram, ReportsEveryItemItCannotDraw)
{
    // The two bad items fail for different reasons, an unknown shape and a bad fit, and one
    // exception must name both. Drawing therefore has to go on past the first failure and gather
    // the errors before it throws.
    Manifest m = smallManifest();
    m.clothes.push_back(item("1777", "hair.mohawk", 1));
    m.clothes.push_back(item("4205", "top.sweater", 1)); // too wide for the gift T-shirts' corner
    // The folder is made directly here, since ProgramRun would throw from its constructor.
    TempDir dir("errors");
    content::Output out(dir.path.string());
    try {
        content::drawClothes(m, out);
        FAIL() << "the program must fail";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("1777"), std::string::npos) << message;
        EXPECT_NE(message.find("4205"), std::string::npos) << message;
    }
}
