// The 21 diary entries "rj_N-hd.png": each names what the entry asks for and its goal, in the
// words of the achievement rules (the first tasks by number, owned clothes, ranks). The diary
// draws over the entry its progress bar (x 76..366, y 121..146 of this picture), the progress
// numbers (from 366, 109), the award picture (centred at 506, 82) inside the award badge, and
// a new mark on the top-left corner, so the words stay in the upper left part.
#include "content/gen/common/GameTables.h"
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include <cairo.h>

#include <string>

namespace content::screens {

using namespace draw;

namespace {

struct Entry {
    std::string text;
    std::string goal;
};

std::string setGoal(const Manifest& manifest, const int* ids, int count)
{
    // Name two pieces of the set when the catalogue has them, so that the player knows which.
    std::string names;
    int named = 0;
    for (int i = 0; i < count && named < 2; ++i) {
        const ClothesItem* item = manifest.find(std::to_string(ids[i]));
        if (item && !item->name.empty()) {
            names += "「" + item->name + "」";
            ++named;
        }
    }
    const std::string n = std::to_string(count);
    if (named == 0)
        return "目标：集齐这套搭配的" + n + "件单品";
    return "目标：集齐" + names + "等" + n + "件单品";
}

std::vector<Entry> entries(const Manifest& manifest)
{
    const auto ranked = [](int n, const char* rank) {
        return Entry{"前" + std::to_string(n) + "个任务都获得" + rank + "以上",
                     "目标：任务1～" + std::to_string(n) + "全部评为" + rank + "或更好"};
    };
    const auto owned = [](int n) {
        return Entry{"拥有" + std::to_string(n) + "件衣服", "目标：衣橱里的衣服达到" + std::to_string(n) + "件"};
    };
    return {
        {"集齐全部纪念T恤", "目标：拥有12件纪念T恤"},
        {"第一次评价获得B以上", "目标：任务1评为B或更好"},
        ranked(5, "B"),
        ranked(10, "B"),
        owned(25),
        ranked(10, "A"),
        ranked(20, "B"),
        owned(50),
        ranked(50, "B"),
        ranked(25, "A"),
        ranked(50, "A"),
        ranked(90, "B"),
        owned(100),
        owned(200),
        owned(tables::kMostClothesGoal),
        {"累计20个任务被评为F", "目标：失败也是经验，20个任务得过F"},
        ranked(90, "A"),
        {"全部101个任务都获得A以上", "目标：任务1～101全部评为A或S"},
        {"前90个任务都获得S", "目标：任务1～90全部评为S"},
        {"集齐第一套主题搭配", setGoal(manifest, tables::kOutfitSet20.data(), int(tables::kOutfitSet20.size()))},
        {"集齐第二套主题搭配", setGoal(manifest, tables::kOutfitSet21.data(), int(tables::kOutfitSet21.size()))},
    };
}

void diaryEntry(Canvas& canvas, int number, const Entry& entry)
{
    cairo_t* cr = canvas.cr();
    const Colour fills[] = {ui::blush, ui::mint, ui::sky, ui::butter, ui::lavender};
    const Colour fill = fills[(number - 1) % 5];
    const Box card = {3, 3, canvas.width() - 6.0, canvas.height() - 8.0};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, card, 22); }, 0, 3, 5, ui::shadow);
    roundedRect(cr, card, 22);
    fillGradientOutline(cr, ui::paper, lighter(fill, 0.55), card.y, card.bottom(), ui::ink);
    // A coloured band on the left, the entry's number on it.
    cairo_save(cr);
    roundedRect(cr, card, 22);
    cairo_clip(cr);
    cairo_rectangle(cr, card.x, card.y, 62, card.h);
    setColour(cr, lighter(fill, 0.2));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, card.x + 62, card.y);
    cairo_line_to(cr, card.x + 62, card.bottom());
    outline(cr, withAlpha(ui::ink, 0.5), 2);
    circle(cr, 34, 64, 22);
    fillOutline(cr, ui::paper, ui::ink, 2.5);
    drawCaption(cr, displayFont(26), std::to_string(number), {14, 48, 40, 32}, ui::ink);
    // The words, left of the award's place.
    drawWrapped(cr, textFont(28), entry.text, {76, 14, 346, 44}, ui::ink, Align::Left, true, 1.2, 16);
    drawWrapped(cr, textFont(20), entry.goal, {76, 58, 346, 46}, ui::cocoa, Align::Left, true, 1.2, 13);
    drawText(cr, textFont(16), "进度", 70, 140, ui::cocoa, Align::Right);
    // The award's round place: the award badge is a hollow frame over it.
    circle(cr, 506.5, 82.5, 58);
    setColour(cr, withAlpha(ui::paper, 0.85));
    cairo_fill(cr);
}

} // namespace

void addDiaryPages(PictureJobs& jobs, const Manifest& manifest)
{
    const std::vector<Entry> all = entries(manifest);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int number = int(i) + 1;
        jobs.push_back({"rj_" + std::to_string(number) + "-hd.png",
                        [number, entry = all[i]](Canvas& c) { diaryEntry(c, number, entry); }});
    }
}

} // namespace content::screens
