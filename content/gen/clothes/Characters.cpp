// The other characters: the dialogue portraits (every speaker and expression the scripts use),
// the cat's five moods for the appraisal, the small heroine of the task list and the sister of
// the wardrobe. The people are figures made of the heroine's body, a face and clothes drawn
// like the catalogue's; the cat has a drawing of its own.
#include "content/gen/clothes/Cards.h"
#include "content/gen/clothes/Cat.h"
#include "content/gen/clothes/Clothes.h"
#include "content/gen/clothes/Figure.h"
#include "content/gen/common/SheetWriter.h"
#include "dressing/ClothesCategory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace content {

using namespace ink;
using body::kCx;

namespace {

enum class Speaker { Heroine, Cat, Sister, Jiang, Designer, Youth };

// The speaker table's portrait names, in the order the dialogue matches them.
const std::pair<const char*, Speaker> kSpeakers[] = {
    {"大喵", Speaker::Cat},        {"姐姐", Speaker::Sister}, {"江川南", Speaker::Jiang},
    {"设计师", Speaker::Designer}, {"少年", Speaker::Youth},  {"苏蓝蓝", Speaker::Heroine},
};

bool speakerOf(const std::string& name, Speaker& who)
{
    for (const auto& [prefix, speaker] : kSpeakers) {
        if (name.rfind(prefix, 0) == 0) {
            who = speaker;
            return true;
        }
    }
    return false;
}

ClothesItem heroineHair(const Manifest& manifest)
{
    if (const ClothesItem* own = manifest.find(ClothesCategory::kDefaultHair)) {
        return *own;
    }
    return figure::makeItem(ClothesCategory::kDefaultHair, "hair.long", 2, "#7a5040", "#5a3a30");
}

figure::Figure character(Speaker who, const Manifest& manifest, int expression)
{
    figure::Figure f;
    f.face.expression = expression;
    switch (who) {
    case Speaker::Heroine:
        f.clothes = {heroineHair(manifest), figure::makeItem("4990", "top.sailor", 1, "#ffffff", "#5b7fb0")};
        break;
    case Speaker::Sister:
        // The older sister: a dark bob, glasses, a blouse under a soft cardigan.
        f.face.iris = hex(0x6a5a8a);
        f.face.brow = hex(0x3e2822);
        f.face.eyeScale = 1.0;
        f.clothes = {figure::makeItem("1990", "hair.bob", 1, "#4a3028", "#33201a"),
                     figure::makeItem("4991", "top.blouse", 1, "#fff8f0", "#d7c8ef", "", "衬衫"),
                     figure::makeItem("3990", "coat.cardigan", 1, "#d7c8ef", "#b9a5df", "", "开衫"),
                     figure::makeItem("8990", "acc.glasses", 1, "#8a6a5c", "", "", "圆框眼镜")};
        break;
    case Speaker::Jiang:
        // 江川南: short black hair, white shirt and tie under the school blazer.
        f.face.lashes = false;
        f.face.eyeScale = 0.95;
        f.face.iris = hex(0x4a4a5e);
        f.face.brow = hex(0x2e2a30);
        f.clothes = {figure::makeItem("1991", "hair.short", 1, "#2e2a30", "#1f1b22"),
                     figure::makeItem("4992", "top.shirt", 1, "#ffffff", "#3f5a8a", "", "领带衬衫"),
                     figure::makeItem("3991", "coat.blazer", 1, "#3f4a6a", "#ffffff", "", "校服西装")};
        break;
    case Speaker::Designer:
        // The designer: plum hair up in a bun with a pin, a black blazer, pearls at her ears
        // and throat.
        f.face.iris = hex(0x7a4a6a);
        f.face.brow = hex(0x5a3050);
        f.clothes = {figure::makeItem("1992", "hair.bun", 1, "#9a5a8a", "#7a4070", "", "发簪"),
                     figure::makeItem("4993", "top.tank", 1, "#fff8f0", ""),
                     figure::makeItem("3992", "coat.blazer", 1, "#3a3035", "#e8c26a", "", "西装"),
                     figure::makeItem("8991", "acc.necklace", 1, "#fff8f0", "#fff8f0", "", "珍珠项链"),
                     figure::makeItem("8992", "acc.earrings", 1, "#e8c26a", "#fff8f0", "", "珍珠耳环")};
        break;
    case Speaker::Youth:
        // The youth: sandy, messy hair, freckles and a mint hoodie.
        f.face.lashes = false;
        f.face.eyeScale = 0.95;
        f.face.iris = hex(0x5a7a3a);
        f.face.brow = hex(0x8a5a38);
        f.face.freckles = true;
        f.clothes = {figure::makeItem("1993", "hair.short", 1, "#c08a58", "#8a5a38"),
                     figure::makeItem("3993", "coat.hoodie", 2, "#bfe6d0", "#fff8f0", "", "卫衣")};
        break;
    case Speaker::Cat: break;
    }
    return f;
}

constexpr int kPortraitW = 240, kPortraitH = 300;

Surface catPicture(cat::Mood mood, int w, int h)
{
    Surface s = newSurface(w, h);
    Context cr = newContext(s.get());
    cairo_translate(cr.get(), (w - cat::kWidth) / 2.0, h - cat::kHeight);
    cat::drawCat(cr.get(), mood);
    cairo_surface_flush(s.get());
    return s;
}

Surface portrait(Speaker who, const Manifest& manifest, int expression)
{
    if (who == Speaker::Cat) {
        return catPicture(cat::moodForExpression(expression), kPortraitW, kPortraitH);
    }
    // Head and shoulders: 192 x 240 design points round the face, at 1.25.
    constexpr double scale = 1.25;
    const Box region{int(kCx) - 96, 92, int(kCx) + 96, 332};
    Surface s = figure::drawFigure(character(who, manifest, expression), region, scale);
    fadeBottom(s.get(), 0.82);
    return s;
}

void drawPortraits(const Manifest& manifest, Output& out)
{
    // Every frame the scripts show, and the two the dialogue starts with.
    std::map<std::string, std::pair<Speaker, int>> frames;
    frames["大喵2.png"] = {Speaker::Cat, 2};
    frames["苏蓝蓝1.png"] = {Speaker::Heroine, 1};
    for (const TaskDef& task : manifest.tasks) {
        for (const DialogueLine& line : task.lines) {
            const std::string frame = portraitFrameFor(line);
            Speaker who;
            if (frame.empty() || !speakerOf(line.name, who)) {
                continue;
            }
            frames[frame] = {who, body::expressionFor(line.expression)};
        }
    }
    std::vector<Surface> pictures;
    std::vector<SheetFrame> sheet;
    for (const auto& [name, what] : frames) {
        pictures.push_back(portrait(what.first, manifest, what.second));
    }
    size_t i = 0;
    for (const auto& [name, what] : frames) {
        sheet.push_back({name, pictures[i++].get()});
    }
    writeSheet(out, "duihuabiaoqing-hd.png", {"duihuabiaoqing-hd.plist"}, sheet);
}

void drawCatMoods(Output& out)
{
    const std::pair<const char*, cat::Mood> moods[] = {
        {"P_dm01-hd.png", cat::Mood::Neutral},     {"P_dm02-hd.png", cat::Mood::Delighted},
        {"P_dm03-hd.png", cat::Mood::Pleased},     {"P_dm04-hd.png", cat::Mood::Appalled},
        {"P_dm05-hd.png", cat::Mood::Unimpressed},
    };
    for (const auto& [name, mood] : moods) {
        const Surface s = catPicture(mood, cat::kWidth, cat::kHeight);
        out.writePng(name, s.get());
    }
}

Surface tightCrop(cairo_surface_t* s)
{
    const Box b = opaqueBounds(s);
    return crop(s, b.empty() ? Box{0, 0, 1, 1} : b);
}

void drawSmallHeroine(const Manifest& manifest, Output& out)
{
    // The heroine from the waist up, smiling, rising from the bottom of the task list.
    figure::Figure f = character(Speaker::Heroine, manifest, 5);
    f.clothes.push_back(figure::makeItem("8993", "acc.headband", 1, "#ef8fa0", "", "", "蝴蝶结发箍"));
    const Box region{int(kCx) - 110, 86, int(kCx) + 110, 420};
    Surface s = figure::drawFigure(f, region, 0.64, 1.2);
    out.writePng("R_xiaolanlan-hd.png", tightCrop(s.get()).get());
}

void drawSister(const Manifest& manifest, Output& out)
{
    // The sister from the hips up, showing a dress on a hanger beside her.
    figure::Figure f = character(Speaker::Sister, manifest, 1);
    const Box region{int(kCx) - 104, 90, int(kCx) + 104, 470};
    constexpr double scale = 0.9;
    Surface sister = figure::drawFigure(f, region, scale);
    fadeBottom(sister.get(), 0.9);
    const ClothesItem dress = figure::makeItem("2990", "dress.aline", 1, "#f7c6c7", "#ffffff", "dots", "圆点连衣裙");
    const render::WornArt worn = render::renderWorn(dress);
    Surface shown = cards::drawOwnCardPicture(dress, worn);

    // The wardrobe's back button lies over this picture's lower-left corner (x 14..132 from
    // y 221 down, in picture pixels), so the sister stands at the right and the dress hangs at
    // the top left, both clear of it.
    constexpr int w = 300, h = 346;
    constexpr int buttonRight = 132, buttonTop = 221;
    Surface s = newSurface(w, h);
    Context cr = newContext(s.get());
    const int dressW = cairo_image_surface_get_width(shown.get());
    const int dressH = cairo_image_surface_get_height(shown.get());
    const double dressScale = std::min(120.0 / dressW, (buttonTop - 40.0) / dressH);
    paintSurface(cr.get(), shown.get(), 6, 30, dressScale);
    const int sisterW = cairo_image_surface_get_width(sister.get());
    paintSurface(cr.get(), sister.get(), std::max(buttonRight, w - sisterW),
                 h - cairo_image_surface_get_height(sister.get()));
    cairo_surface_flush(s.get());
    out.writePng("W_jiejie-hd.png", s.get());
}

} // namespace

void drawCharacters(const Manifest& manifest, Output& out)
{
    drawPortraits(manifest, out);
    drawCatMoods(out);
    drawSmallHeroine(manifest, out);
    drawSister(manifest, out);
}

} // namespace content
