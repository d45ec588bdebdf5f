// The driver's tree against what the screens draw, through the program at every window size:
// from the title through the dressing room (the picker open on each category, its list dragged
// so that rows are cut by its edge), the task list, the wardrobe and one of its pages, to the
// diary, every step taken by tap-node as a tester would. Each tree must tell the truth: a shown
// node that draws (a picture, a text) is seen within the window and within every clip above it;
// a node the tree leaves out is really cut away; a button outside a list shows whole. Every
// step landing on its screen, and a tapped row of the list changing its mark, shows that taps
// are answered where the tree shows things.
#if defined(VESTIRO_PROGRAM) && defined(VESTIRO_DESKTOP_TESTS)

#include "support/ProgramScripts.h"
#include "support/WindowSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using minijson::Value;

namespace {

constexpr float kSlack = 0.01f; // the writer's rounding

struct Box {
    float x = 0, y = 0, w = 0, h = 0; // y down, as the tree writes them
    float right() const { return x + w; }
    float bottom() const { return y + h; }
};

Box boxOf(const Value& rect)
{
    if (rect.items.size() != 4) {
        return {};
    }
    return {float(rect.items[0].number), float(rect.items[1].number), float(rect.items[2].number),
            float(rect.items[3].number)};
}

bool inside(const Box& in, const Box& out)
{
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.right() <= out.right() + kSlack &&
           in.bottom() <= out.bottom() + kSlack;
}

bool sameBox(const Box& a, const Box& b)
{
    return std::abs(a.x - b.x) < kSlack && std::abs(a.y - b.y) < kSlack && std::abs(a.w - b.w) < kSlack &&
           std::abs(a.h - b.h) < kSlack;
}

Box intersection(const Box& a, const Box& b)
{
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.right(), b.right()) - x), std::max(0.0f, std::min(a.bottom(), b.bottom()) - y)};
}

std::string text(const Box& b)
{
    return "[" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.w) + ", " +
           std::to_string(b.h) + "]";
}

std::string nameOf(const Value& node)
{
    std::string name = node["type"].text;
    if (node["image"].kind == Value::Kind::Text) {
        name += " " + node["image"].text;
    }
    if (node["text"].kind == Value::Kind::Text) {
        name += " \"" + node["text"].text + "\"";
    }
    return name;
}

// What one tree says, checked against itself and the window; counts of what it met, so that a
// walk that met no clipping at all cannot pass for one that checked it.
struct TreeCheck {
    std::string screen;
    Box window;
    int cutByAList = 0;     // shown, part of it cut away by a list's edge
    int hiddenByClips = 0;  // visible all the way up, but cut away whole
    int drawingChecked = 0; // shown nodes with a picture or a text

    void node(const Value& n, bool ancestorsVisible, const std::vector<Box>& clips, bool inList, bool parentShown = true)
    {
        const std::string where = screen + ": " + nameOf(n);
        const bool visible = ancestorsVisible && n["visible"].boolean;
        std::vector<Box> inner = clips;
        if (n["clip"].kind == Value::Kind::Array) {
            inner.push_back(boxOf(n["clip"]));
        }
        const bool list = inList || n["type"].text == "TableView";
        const Box rect = boxOf(n["rect"]);
        const bool shown = n["shown"].boolean;
        EXPECT_EQ(shown, n["visibleRect"].kind == Value::Kind::Array) << where << ": shown with no visible part, or the other way";
        EXPECT_TRUE(!shown || visible) << where << " is shown under a hidden node";
        // Readers stop at a node that is not shown: nothing below it may be.
        EXPECT_TRUE(!shown || parentShown) << where << " is shown inside a node that is not";

        Box canBeSeen = intersection(rect, window);
        for (const Box& clip : inner) {
            canBeSeen = intersection(canBeSeen, clip);
        }
        const bool draws = (n["image"].kind == Value::Kind::Text) || n.find("text");
        if (shown && draws) {
            ++drawingChecked;
            const Box seen = boxOf(n["visibleRect"]);
            EXPECT_TRUE(inside(seen, rect)) << where << ": seen " << text(seen) << " outside its box " << text(rect);
            EXPECT_TRUE(inside(seen, window)) << where << ": seen " << text(seen) << " outside the window";
            for (const Box& clip : inner) {
                EXPECT_TRUE(inside(seen, clip)) << where << ": seen " << text(seen) << " outside the clip " << text(clip);
            }
            EXPECT_TRUE(sameBox(seen, canBeSeen)) << where << ": seen " << text(seen) << ", though the window and the clips leave " << text(canBeSeen);
            if (inList && !sameBox(seen, rect)) {
                ++cutByAList;
            }
            // A button is on the screen whole: only a list's rows may be cut.
            if (n.find("enabled") && n["type"].text != "Menu" && !inList) {
                EXPECT_TRUE(sameBox(seen, rect)) << where << ": a button cut to " << text(seen) << " of " << text(rect);
            }
        }
        if (visible && !shown && draws) {
            ++hiddenByClips;
            EXPECT_TRUE(canBeSeen.w <= kSlack || canBeSeen.h <= kSlack)
                << where << " is left out of the tree, though " << text(canBeSeen) << " of it can be seen";
        }
        for (const Value& child : n["children"].items) {
            this->node(child, visible, inner, list, shown);
        }
    }
};

// Shown nodes of a type, by what they show.
std::multiset<std::string> shownOf(const Value& node, const std::string& image)
{
    std::multiset<std::string> out;
    if (node["shown"].boolean && node["image"].text == image) {
        out.insert(std::to_string(node["rect"].items.empty() ? 0 : int(node["rect"].items[1].number)));
    }
    for (const Value& child : node["children"].items) {
        out.merge(shownOf(child, image));
    }
    return out;
}

bool showsType(const Value& node, const std::string& type)
{
    if (!node["shown"].boolean) {
        return false;
    }
    if (node["type"].text == type) {
        return true;
    }
    return std::any_of(node["children"].items.begin(), node["children"].items.end(),
                       [&](const Value& child) { return showsType(child, type); });
}

const char* const kCategories[] = {"D_faxing-hd.png",    "D_lianyiqun-hd.png", "D_waitao-hd.png",
                                   "D_shangyi-hd.png",   "D_xiazhuang-hd.png", "D_wazi-hd.png",
                                   "D_xiezi-hd.png",     "D_shipin-hd.png"};

// A tree named for a screen, and the layer that must show on it.
struct Step {
    std::string tree;
    std::string layer;
};

class ShownTree : public testsupport::ProgramScriptFixture,
                  public ::testing::WithParamInterface<testsupport::WindowCase> {
protected:
    // The walk, every tap by tap-node; drags are the only points, worked out for the window.
    std::string walk(std::vector<Step>& steps) const
    {
        const engine::Size size = GetParam().size;
        std::string script;
        auto tree = [&](const std::string& name, const std::string& layer) {
            script += "tree @OUT@/" + name + ".json\n";
            steps.push_back({name, layer});
        };
        script += "wait 5.5\n";
        tree("title", "TitleLayer");
        script += "tap-node image=B_biaotidianji-hd.png\nwait 3\n";
        tree("help", "HelperLayer");
        script += "tap-node image=zhujiemianshuoming-hd.png\nwait 1\n";
        tree("main", "MainLayer");
        script += "tap-node image=M_vestiro-hd.png\nwait 1.5\n";
        tree("picker", "ChangeClothesLayerRight");
        // Up by half a row: the first row is cut by the list's top, then bounces back.
        const int x = int(size.width * 0.8f), from = int(size.height * 0.5f), to = int(size.height * 0.44f);
        for (int c = 0; c < int(std::size(kCategories)); ++c) {
            const std::string name = "category-" + std::to_string(c);
            script += std::string("tap-node image=") + kCategories[c] + "\nwait 1.5\n";
            tree(name, "ChangeClothesLayerDown");
            script += "drag " + std::to_string(x) + " " + std::to_string(from) + " " + std::to_string(x) + " " +
                      std::to_string(to) + " 0.2\n";
            tree(name + "-dragged", "ChangeClothesLayerDown");
            script += "wait 2\ntap-node type=ClothesCell\nwait 0.5\n";
            tree(name + "-tapped", "ChangeClothesLayerDown");
            script += "tap-node image=M_beijing-hd.png\nwait 1.5\n";
        }
        script += "tap-node image=M_vestiro-hd.png\nwait 1.5\n";
        tree("closed", "MainLayer");
        script += "tap-node image=M_renwu-hd.png\nwait 1.5\n";
        tree("tasks", "TaskLayer1");
        script += "tap-node image=fanhui-hd.png\nwait 1.5\ntap-node image=M_yichu-hd.png\nwait 1.5\n";
        tree("wardrobe", "ClothespressMenuLayer");
        script += "tap-node image=W_yijiayuan_zhong-hd.png tag=3\nwait 1.5\n";
        tree("wardrobe-page", "ClothespressLayer");
        script += "tap-node image=fanhui-hd.png\nwait 1.5\ntap-node image=fanhui-hd.png\nwait 1.5\n";
        script += "tap-node image=M_riji-hd.png\nwait 1.5\n";
        tree("diary", "DiaryLayer");
        return script;
    }
};

TEST_P(ShownTree, EveryScreenShowsWhatItDrawsWhereItDrawsIt)
{
    std::vector<Step> steps;
    fs::create_directories(dir_ / "walk");
    std::ofstream(dir_ / "walk" / "walk.txt") << walk(steps);
    const engine::Size size = GetParam().size;
    const testsupport::ProgramRun run =
        runScript(VESTIRO_PROGRAM, dir_ / "walk" / "walk.txt",
                  "--size " + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
    ASSERT_EQ(run.status, 0) << run.err;

    int cutByAList = 0, hiddenByClips = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tree);
        const Value tree = json(step.tree + ".json");
        EXPECT_TRUE(showsType(tree["root"], step.layer)) << step.tree << " does not show " << step.layer;
        for (const char* top : {"root", "host"}) {
            if (tree[top].kind != Value::Kind::Object) {
                continue;
            }
            TreeCheck check{step.tree, {0, 0, size.width, size.height}};
            check.node(tree[top], true, {}, false);
            cutByAList += check.cutByAList;
            hiddenByClips += check.hiddenByClips;
            if (std::string(top) == "root") {
                EXPECT_GT(check.drawingChecked, 0) << step.tree << " shows nothing that draws";
            }
        }
    }
    EXPECT_GT(cutByAList, 0) << "no dragged list cut a row by its edge: the walk checked no clipping";
    EXPECT_GT(hiddenByClips, 0) << "nothing was cut away whole";

    // A tap on the first row shown puts its item on or takes it off: its worn mark changes.
    for (int c = 0; c < int(std::size(kCategories)); ++c) {
        const std::string name = "category-" + std::to_string(c);
        EXPECT_NE(shownOf(json(name + ".json")["root"], "D_use-hd.png"),
                  shownOf(json(name + "-tapped.json")["root"], "D_use-hd.png"))
            << kCategories[c] << ": the tapped row's mark did not change";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShownTree, ::testing::ValuesIn(testsupport::kWindowCases),
                         testsupport::windowCaseName);

} // namespace

#endif
