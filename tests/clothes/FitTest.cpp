// The clothes land on the body: every shape is drawn, its parts share one corner, garments keep
// off the face, tops and bottoms overlap at the waist, socks and shoes are on the legs and feet,
// hats on the head; accessories are drawn as their names say; the closed eyes hide the open
// ones; the corners the game fixes hold.
#include "ClothesFixture.h"

#include "content/gen/clothes/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace clothes_test;
using content::ClothesItem;
using content::render::renderWorn;
using content::render::WornArt;
namespace body = content::body;

namespace {

std::vector<content::ShapeDef> shapesOf(int category)
{
    std::vector<content::ShapeDef> out;
    for (const auto& [name, shape] : vocabulary().shapes) {
        if (category == 0 || shape.category == category) {
            out.push_back(shape);
        }
    }
    return out;
}

} // namespace

TEST(ClothesFit, EveryShapeDrawsEachPartAndThePartsShareOneCorner)
{
    const auto shapes = shapesOf(0);
    ASSERT_FALSE(shapes.empty());
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const WornArt art = renderWorn(sampleOf(shape, 0, "dots"));
        ASSERT_EQ(art.pictures.size(), static_cast<size_t>(shape.parts));
        for (const auto& box : art.boxes) {
            EXPECT_EQ(box.x1, art.right);
            EXPECT_EQ(box.y0, art.top);
            EXPECT_FALSE(box.empty());
        }
        // The corner is that of what was drawn: some part reaches the right edge and the top.
        bool touchesRight = false, touchesTop = false;
        for (size_t p = 0; p < art.pictures.size(); ++p) {
            for (int y = art.boxes[p].y0; y < art.boxes[p].y1 && !touchesRight; ++y) {
                touchesRight = alphaAt(art, p, art.right - 1, y) > 0;
            }
            for (int x = art.boxes[p].x0; x < art.boxes[p].x1 && !touchesTop; ++x) {
                touchesTop = alphaAt(art, p, x, art.top) > 0;
            }
        }
        EXPECT_TRUE(touchesRight);
        EXPECT_TRUE(touchesTop);
    }
}

TEST(ClothesFit, GarmentsKeepOffTheFaceAndHairOffTheEyes)
{
    for (const auto& shape : shapesOf(0)) {
        if (shape.category == 8) {
            continue; // glasses, hats and crowns belong on the face and head
        }
        for (int n = 0; n < 3; ++n) {
            const ClothesItem it = sampleOf(shape, n);
            SCOPED_TRACE(shape.name + " " + it.id);
            const WornArt art = renderWorn(it);
            // Only the first part lies in front of the body; the others are hidden behind it.
            int covered = 0;
            for (int y = 146; y <= 236; y += 2) {
                for (int x = int(body::kCx) - 40; x <= int(body::kCx) + 40; x += 2) {
                    const double dx = (x - body::kCx) / 40.0, dy = (y - 190) / 46.0;
                    if (dx * dx + dy * dy > 1) {
                        continue;
                    }
                    const bool inEye =
                        std::fabs(std::fabs(x - body::kCx) - body::kEyeDx) < 14 && std::fabs(y - body::kEyeY) < 14;
                    if (shape.category == 1 ? inEye : true) {
                        covered += alphaAt(art, 0, x, y) > 0;
                    }
                }
            }
            EXPECT_EQ(covered, 0);
        }
    }
}

TEST(ClothesFit, TopsReachOverTheBottomsWaistband)
{
    // A top lies in front of the bottom: its hem must come down past the bottom's waistband, or
    // skin shows between them. The crop top shows the midriff on purpose.
    const int x0 = int(body::kCx) - 30, x1 = int(body::kCx) + 30;
    for (const auto& top : shapesOf(4)) {
        if (top.name == "top.crop") {
            continue;
        }
        for (int n = 0; n < 3; ++n) {
            const WornArt t = renderWorn(sampleOf(top, n));
            int topFirst, topLast;
            opaqueRows(t, 0, x0, x1, topFirst, topLast);
            for (const auto& bottom : shapesOf(5)) {
                SCOPED_TRACE(top.name + " " + t.id + " over " + bottom.name);
                const WornArt b = renderWorn(sampleOf(bottom, n));
                int bottomFirst, bottomLast;
                opaqueRows(b, 0, x0, x1, bottomFirst, bottomLast);
                EXPECT_GE(topLast, bottomFirst + 20);
            }
        }
    }
}

TEST(ClothesFit, ShoesStandOnBothFeet)
{
    for (const auto& shape : shapesOf(7)) {
        for (int n = 0; n < 3; ++n) {
            const WornArt art = renderWorn(sampleOf(shape, n));
            SCOPED_TRACE(shape.name + " " + art.id);
            for (int side : {-1, 1}) {
                EXPECT_GT(alphaAt(art, 0, int(body::sx(side, 30)), 940), 200); // under the sole
                EXPECT_GT(alphaAt(art, 0, int(body::sx(side, 44)), 932), 0);   // at the toes
            }
            EXPECT_LE(art.whole.y1, 950);
            EXPECT_GE(art.whole.y1, 940);
        }
    }
}

TEST(ClothesFit, SocksCoverTheAnklesFromTheirOwnHeight)
{
    struct Case {
        const char* shape;
        int highest, lowest; // where the top edge may lie
    };
    const Case cases[] = {
        {"socks.ankle", 830, 865}, {"socks.knee", 660, 700}, {"socks.thigh", 560, 610}, {"socks.tights", 400, 430}};
    const auto vocab = vocabulary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const WornArt art = renderWorn(sampleOf(vocab.shapes.at(c.shape), 0));
        EXPECT_GE(art.top, c.highest);
        EXPECT_LE(art.top, c.lowest);
        for (int side : {-1, 1}) {
            // Covered, though sheer tights let the leg show through a little.
            EXPECT_GT(alphaAt(art, 0, int(body::legCentreAt(side, 876)), 876), 180);
            EXPECT_GT(alphaAt(art, 0, int(body::sx(side, 40)), 926), 0);
        }
    }
}

TEST(ClothesFit, HeadwearSitsOnTheHead)
{
    const auto vocab = vocabulary();
    for (const char* name : {"acc.hat", "acc.crown", "acc.headband"}) {
        for (int n = 0; n < int(content::garment::drawingWords(name).size()); ++n) {
            const WornArt art = renderWorn(sampleOf(vocab.shapes.at(name), n));
            SCOPED_TRACE(std::string(name) + " " + art.id);
            EXPECT_LT(art.whole.y0, int(body::kHeadTop));
            EXPECT_LT(art.whole.y1, int(body::kEyeY));
            EXPECT_NEAR((art.whole.x0 + art.whole.x1) / 2.0, body::kCx, 45);
        }
    }
    for (int n = 0; n < 4; ++n) {
        const WornArt glasses = renderWorn(sampleOf(vocab.shapes.at("acc.glasses"), n));
        for (int side : {-1, 1}) {
            EXPECT_GT(alphaAt(glasses, 0, int(body::sx(side, body::kEyeDx)), int(body::kEyeY)), 0);
        }
    }
}

TEST(ClothesFit, ClosedEyesHideEveryPixelOfTheOpenEyes)
{
    // Where the face with its eyes differs from the bare skin near the eyes, the closed eyes'
    // picture must be fully opaque, or the open eyes show through while she blinks.
    auto draw = [](void (*fn)(cairo_t*)) {
        content::ink::Surface s = content::ink::newSurface(640, 960);
        content::ink::Context cr = content::ink::newContext(s.get());
        fn(cr.get());
        cairo_surface_flush(s.get());
        return s;
    };
    const auto withEyes = draw([](cairo_t* cr) { body::drawHead(cr, body::Face{}); });
    const auto bare = draw([](cairo_t* cr) { body::drawHeadSkin(cr); });
    const auto closed = draw(body::drawClosedEyes);
    auto pixel = [](const content::ink::Surface& s, int x, int y) {
        const unsigned char* row = cairo_image_surface_get_data(s.get()) + y * cairo_image_surface_get_stride(s.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    int eyePixels = 0;
    for (int side : {-1, 1}) {
        const int cx = int(body::sx(side, body::kEyeDx)), cy = int(body::kEyeY);
        for (int y = cy - 20; y <= cy + 16; ++y) {
            for (int x = cx - 22; x <= cx + 22; ++x) {
                if (pixel(withEyes, x, y) != pixel(bare, x, y)) {
                    ++eyePixels;
                    EXPECT_EQ(pixel(closed, x, y) >> 24, 255u) << "at " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(eyePixels, 500);
}

TEST(ClothesFit, CornersTheGameFixesHold)
{
    const auto vocab = vocabulary();
    const WornArt hair = renderWorn(item("1055", "hair.long", 2, "#7a5040", "#5a3a30"));
    EXPECT_EQ(hair.right, body::kDefaultHairRight);
    EXPECT_EQ(hair.top, body::kDefaultHairTop);
    for (const char* motif : {"robot", "football", "photo"}) {
        const WornArt tee =
            renderWorn(item("4206", "top.tshirt", 1, "#ffffff", "#ffffff", std::string("motif:") + motif));
        EXPECT_EQ(tee.right, body::kGiftTeeRight);
        EXPECT_EQ(tee.top, body::kGiftTeeTop);
    }
    // A gift T-shirt drawn as something wider than the corner allows is refused by name.
    try {
        renderWorn(item("4203", "top.sweater", 1));
        FAIL() << "a sweater cannot be placed at the gift T-shirts' corner";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("4203"), std::string::npos);
    }
}

TEST(ClothesFit, UnknownShapeIsReportedWithItsId)
{
    try {
        renderWorn(item("1234", "hair.mohawk", 1));
        FAIL() << "no drawing exists for that shape";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("1234"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("hair.mohawk"), std::string::npos);
    }
}

TEST(ClothesFit, AnAccessoryIsDrawnAsWhatItsNameSays)
{
    // The particular word wins over the general one ("猫耳" over "发带"), whatever the id.
    const struct {
        const char* shape;
        const char* name;
        const char* word; // a word of the drawing it must get
    } cases[] = {
        {"acc.headband", "猫耳洗脸发带", "猫耳"}, {"acc.headband", "恶魔角发箍", "角"},
        {"acc.headband", "花簪", "簪"},           {"acc.headband", "运动发带", "发带"},
        {"acc.wand", "麦克风", "麦克风"},         {"acc.wand", "应援荧光棒", "荧光棒"},
        {"acc.wand", "彩虹棒棒糖", "棒棒糖"},     {"acc.wand", "星星魔法棒", "魔法棒"},
        {"acc.hat", "开学小礼帽", "礼帽"},        {"acc.crown", "冰晶王冠", "王冠"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClothesItem it = item("8150", c.shape, 1, "#bcdff2", "#ef8fa0", "", c.name);
        const auto& words = content::garment::drawingWords(
            c.shape)[std::size_t(content::garment::namedDrawing(content::garment::Look(it)))];
        EXPECT_NE(std::find_if(words.begin(), words.end(), [&](const char* w) { return std::strcmp(w, c.word) == 0; }),
                  words.end());
    }

    // A name that says none of the shape's drawings is refused rather than drawn as a guess.
    try {
        renderWorn(item("8151", "acc.wand", 1, "#bcdff2", "#ef8fa0", "", "神秘的东西"));
        FAIL() << "a wand that is nothing in particular was drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("8151 神秘的东西"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("麦克风"), std::string::npos) << e.what();
    }
}

TEST(ClothesFit, NamesThatAskForDifferentThingsGetDifferentPictures)
{
    // Same shape, same id, same colours: only the name differs, so two equal pictures mean a
    // name went unheard ("耳环" is any earring: taking its "环" for a hoop drew pearls, tassels
    // and drops as one ring; two crowns of one colour came out as one).
    const struct {
        const char* shape;
        std::vector<const char*> names;
    } groups[] = {
        {"acc.earrings", {"珍珠耳环", "流苏耳环", "水滴耳环", "玉坠耳环", "樱桃耳坠", "银色耳钉", "星月耳坠", "大圈耳环"}},
        {"acc.necklace", {"运动会奖牌", "工牌挂绳", "铃铛项圈", "黑色颈链"}},
        {"acc.crown", {"小皇冠", "宝石皇冠", "冰晶王冠", "生日皇冠"}},
        {"bottom.jeans", {"直筒牛仔裤", "九分牛仔裤", "破洞牛仔裤", "铆钉牛仔裤"}},
        {"shoes.tallboots", {"长靴", "麂皮长靴", "铆钉长靴", "机车长靴"}},
    };
    const auto samePixels = [](const WornArt& a, const WornArt& b) {
        if (a.pictures.size() != b.pictures.size()) {
            return false;
        }
        for (std::size_t p = 0; p < a.pictures.size(); ++p) {
            cairo_surface_t* sa = a.pictures[p].get();
            cairo_surface_t* sb = b.pictures[p].get();
            if (cairo_image_surface_get_width(sa) != cairo_image_surface_get_width(sb) ||
                cairo_image_surface_get_height(sa) != cairo_image_surface_get_height(sb)) {
                return false;
            }
            const std::size_t bytes =
                std::size_t(cairo_image_surface_get_stride(sa)) * std::size_t(cairo_image_surface_get_height(sa));
            if (std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb), bytes) != 0) {
                return false;
            }
        }
        return true;
    };
    const auto vocab = vocabulary();
    for (const auto& group : groups) {
        const int parts = vocab.shapes.at(group.shape).parts;
        const std::string id = group.shape[0] == 'a' ? "8150" : group.shape[0] == 'b' ? "5150" : "7150";
        std::vector<WornArt> drawn;
        for (const char* name : group.names) {
            drawn.push_back(renderWorn(item(id, group.shape, parts, "#bcdff2", "#ef8fa0", "", name)));
        }
        for (std::size_t a = 0; a < drawn.size(); ++a) {
            for (std::size_t b = a + 1; b < drawn.size(); ++b) {
                EXPECT_FALSE(samePixels(drawn[a], drawn[b])) << group.names[a] << " and " << group.names[b];
            }
        }
    }
}

TEST(ClothesFit, DrawingTheSameItemTwiceGivesTheSamePixels)
{
    const auto vocab = vocabulary();
    for (const char* name : {"dress.princess", "top.tshirt", "acc.wings", "hair.braid"}) {
        const auto& shape = vocab.shapes.at(name);
        const ClothesItem it = sampleOf(shape, 1, std::string(name) == "top.tshirt" ? "motif:kitten" : "flowers");
        const WornArt a = renderWorn(it), b = renderWorn(it);
        ASSERT_EQ(a.pictures.size(), b.pictures.size());
        for (size_t p = 0; p < a.pictures.size(); ++p) {
            cairo_surface_t* sa = a.pictures[p].get();
            cairo_surface_t* sb = b.pictures[p].get();
            ASSERT_EQ(cairo_image_surface_get_height(sa), cairo_image_surface_get_height(sb));
            const size_t bytes = size_t(cairo_image_surface_get_stride(sa)) * cairo_image_surface_get_height(sa);
            EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb), bytes), 0)
                << name;
        }
    }
}
