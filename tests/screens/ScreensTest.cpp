// The screens program end to end on a small manifest: every picture it writes has the size of
// the size table, there is a task icon per task and a diary entry per entry, the fillers are
// frames of their sheet, the same manifest gives the same bytes, and the pictures that must be
// see-through in places are (the tablet frame's opening, the help overlays over the buttons
// they explain).
#include "content/gen/common/Manifest.h"
#include "content/gen/common/Output.h"
#include "content/gen/screens/DesktopArt.h"
#include "content/gen/screens/HelpOverlays.h"
#include "content/gen/screens/Layout.h"
#include "content/gen/screens/Screens.h"
#include "content/gen/screens/Sizes.h"

#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using namespace content;
using namespace content::screens;

namespace {

// Three tasks and one piece of clothing. The icon test counts on tasks numbered 1 to 3 and on
// there being no fourth, so a task added here has to be added there too.
Manifest smallManifest()
{
    Manifest m;
    const char* titles[] = {"开学第一天", "周末逛街", "一个特别特别长的任务标题要缩小才放得下"};
    for (int i = 1; i <= 3; ++i) {
        TaskDef t;
        t.index = i;
        t.title = titles[i - 1];
        t.state = i == 1 ? 1 : 0;
        m.tasks.push_back(t);
    }
    ClothesItem hair;
    hair.id = "1035";
    hair.category = 1;
    hair.name = "公主卷发";
    m.clothes.push_back(hair);
    return m;
}

// Reads in binary mode so the bytes arrive unchanged. A file that cannot be opened comes back as
// an empty string, not as an error.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Owns one cairo surface for as long as it lives, so keep it as a local and do not copy it. Cairo
// hands back an error surface rather than null when a file cannot be read; destroying that is
// allowed, but check ok() before trusting sizes or pixels.
struct Png {
    cairo_surface_t* surface = nullptr;
    explicit Png(const fs::path& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(surface); }
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    // The tests compare this with exactly 0 or 1, so even a faintly blended pixel fails them.
    double alphaAt(int x, int y) const { return draw::pixelAt(surface, x, y).a; }
};

// Draws once for the whole suite, and the tests only read the results. The members are static
// because googletest builds a new fixture object for each test.
class ScreensProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/vestiro-screens-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        root_ = pattern;
        // Both runs share one process, so state that the first leaves behind and the second picks
        // up would show as a difference in the byte comparison.
        for (const char* run : {"first", "second"}) {
            Output out((root_ / run).string());
            drawScreens(smallManifest(), out);
            if (std::string(run) == "first")
                written_ = out.written();
        }
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static fs::path first(const std::string& name) { return root_ / "first" / name; }

    static inline fs::path root_;
    static inline std::set<std::string> written_;
};

} // namespace

TEST_F(ScreensProgram, EveryPictureHasTheSizeOfTheTable)
{
    // A lower bound, so that the loop below cannot pass by having next to nothing to look at.
    ASSERT_GT(written_.size(), 140u);
    for (const std::string& name : written_) {
        // The JPEGs get their own check further down, and the filler sheet is checked through its
        // plist in another test.
        if (!name.ends_with(".png") || name == "iphone5Add.png")
            continue;
        // The desktop program's own pictures are not the game's: they have sizes of their own.
        std::optional<PictureSize> size = pictureSize(name);
        if (name == kDesktopBanner)
            size = PictureSize{kDesktopBanner, kBannerWidth, kBannerHeight, ""};
        for (int side : kIconSizes)
            if (name == iconName(side))
                size = PictureSize{name.c_str(), side, side, ""};
        // Has to stop the test here, because the optional is dereferenced below.
        ASSERT_TRUE(size) << name << " was written but has no size";
        const Png png(first(name));
        ASSERT_TRUE(png.ok()) << name;
        EXPECT_EQ(png.width(), size->width) << name;
        EXPECT_EQ(png.height(), size->height) << name;
    }
    EXPECT_TRUE(written_.count(kDesktopBanner));
    for (int side : kIconSizes)
        EXPECT_TRUE(written_.count(iconName(side))) << side;
    // Png reads only PNG files, so these two are checked by their first bytes alone: a JPEG starts
    // with FF D8.
    for (const char* jpeg : {"B_biaotijiemian-hd.jpg", "i5_B_biaotijiemian-hd.jpg"}) {
        const std::string bytes = readFile(first(jpeg));
        ASSERT_GT(bytes.size(), 4u) << jpeg;
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xff\xd8")) << jpeg << " is not a JPEG";
    }
}

TEST_F(ScreensProgram, OneIconPerTaskAndOneEntryPerDiaryPage)
{
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(written_.count("R_renwu_" + std::to_string(i) + "-hd.png")) << i;
    EXPECT_FALSE(written_.count("R_renwu_4-hd.png")) << "an icon for a task the manifest does not have";
    // The manifest above sets no diary entries, so 21 is a number fixed here and does not follow
    // from smallManifest().
    for (int e = 1; e <= 21; ++e)
        EXPECT_TRUE(written_.count("rj_" + std::to_string(e) + "-hd.png")) << e;
    EXPECT_FALSE(written_.count("rj_22-hd.png"));
}

TEST_F(ScreensProgram, FillersAreFramesOfTheirSheet)
{
    const engine::PlistResult sheet = engine::PlistReader::readFile(first("iphone5Add.plist").string());
    ASSERT_TRUE(sheet.ok()) << sheet.message;
    engine::ValueDict* frames = sheet.dict->dictForKey("frames");
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->count(), 10u);
    // The names run from i500.png to i509.png. With the count of 10 above, the sheet can hold
    // these frames and no others.
    for (int n = 0; n < 10; ++n) {
        engine::ValueDict* frame = frames->dictForKey("i50" + std::to_string(n) + ".png");
        ASSERT_TRUE(frame) << n;
        int x, y, w, h;
        // All four numbers must parse before w and h are read, as they start out uninitialised.
        // The position is read only to get past it.
        ASSERT_EQ(std::sscanf(frame->stringForKey("rect")->getCString(), "%d,%d,%d,%d", &x, &y, &w, &h), 4);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 176);
    }
    engine::ValueString* texture = sheet.dict->dictForKey("metadata")->stringForKey("textureFileName");
    ASSERT_TRUE(texture);
    EXPECT_TRUE(fs::exists(first(texture->getString())));
}

TEST_F(ScreensProgram, TheSameManifestGivesTheSameBytes)
{
    // Compares inside EXPECT_TRUE so that a failure prints the name and not two whole binary
    // files.
    for (const std::string& name : written_)
        EXPECT_TRUE(readFile(first(name)) == readFile(root_ / "second" / name)) << name << " differs between runs";
}

TEST_F(ScreensProgram, SeeThroughWhereTheGameShowsWhatLiesBelow)
{
    const Png frame(first("yidaidi.png"));
    ASSERT_TRUE(frame.ok());
    // The 640x960 opening at (64, 32) is clear to its edges; the border around it is not.
    for (const auto& [x, y] : {std::pair{64, 32}, std::pair{703, 991}, std::pair{384, 512}, std::pair{64, 991}})
        EXPECT_EQ(frame.alphaAt(x, y), 0) << "tablet frame at " << x << "," << y;
    // One point in each side of the border: the opening spans x 64 to 703 (64 + 640 - 1) and y 32
    // to 991 (32 + 960 - 1), and each of these lies outside one of those ranges.
    for (const auto& [x, y] : {std::pair{20, 500}, std::pair{740, 500}, std::pair{384, 10}, std::pair{384, 1012}})
        EXPECT_EQ(frame.alphaAt(x, y), 1) << "tablet frame at " << x << "," << y;

    // Each help overlay leaves the buttons it explains visible.
    for (const HelpOverlay& help : helpOverlays()) {
        const Png overlay(first(help.picture));
        ASSERT_TRUE(overlay.ok()) << help.picture;
        const ScreenLayout& screen = screenLayout(help.screen);
        for (const HelpNote& note : help.notes) {
            if (note.target.empty())
                continue;
            // The box is used directly as overlay pixels, so layout and overlay must share one
            // coordinate system. Only the centre pixel is tested.
            const draw::Box target = placedBox(screen, note.target);
            EXPECT_EQ(overlay.alphaAt(int(target.cx()), int(target.cy())), 0)
                << help.picture << " hides the middle of " << note.target;
        }
    }

    const Png flash(first("flash-hd.png"));
    ASSERT_TRUE(flash.ok());
    EXPECT_EQ(flash.alphaAt(0, 0), 1);
    EXPECT_EQ(flash.alphaAt(1535, 2047), 1);
}

TEST_F(ScreensProgram, TheWornMarksCaptionStaysClearOfTheStatusBar)
{
    // In the picker's first row the status bar covers the top sixth of the mark: its caption,
    // drawn in paper on a rose tab, must lie below that.
    const Png mark(first("D_use-hd.png"));
    ASSERT_TRUE(mark.ok());
    // The height stands for "nothing found", being one past the last row.
    int captionTop = mark.height();
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            const draw::Colour c = draw::pixelAt(mark.surface, x, y);
            // Takes only nearly opaque, nearly white pixels, which leaves out soft edges that
            // blend into the tab.
            if (c.a > 0.9 && c.r > 0.95 && c.g > 0.93 && c.b > 0.9) {
                captionTop = std::min(captionTop, y);
            }
        }
    }
    // Needed beside the next check, which a mark without any caption would pass, since the full
    // height is also at least half of it.
    EXPECT_LT(captionTop, mark.height()) << "no caption on the worn mark";
    // Half is stricter than the sixth that is covered: on a mark 120 rows high the bar hides 20,
    // and the caption may not start before row 60.
    EXPECT_GE(captionTop, mark.height() / 2) << "the worn mark's caption starts at row " << captionTop;
}
