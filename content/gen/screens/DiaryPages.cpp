// The 21 diary entries "rj_N-hd.png": each names what the entry asks for and its goal, in the
// words of the achievement rules (the first tasks by number, owned clothes, ranks), written from
// the game's own table of the entries (diary/DiaryTables.h) so that a goal changed there is
// changed in its picture too. The diary
// draws over the entry its progress bar (x 76..366, y 121..146 of this picture), the progress
// numbers (from 366, 109), the award picture (centred at 506, 82) inside the award badge, and
// a new mark on the top-left corner, so the words stay in the upper left part.
#include "content/gen/common/GameTables.h"
#include "diary/DiaryTables.h"
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"
#include "diary/DiaryLayout.h"

#include <cairo.h>

#include <span>
#include <string>

namespace content::screens {

using namespace draw;

namespace {

struct Entry {
    std::string text;
    std::string goal;
};

std::string setGoal(const Manifest& manifest, std::span<const char* const> ids)
{
    // Name two pieces of the set when the catalogue has them, so that the player knows which.
    std::string names;
    int named = 0;
    for (std::size_t i = 0; i < ids.size() && named < 2; ++i) {
        const ClothesItem* item = manifest.find(ids[i]);
        if (item && !item->name.empty()) {
            names += "「" + item->name + "」";
            ++named;
        }
    }
    const std::string n = std::to_string(ids.size());
    if (named == 0)
        return "目标：集齐这套搭配的" + n + "件单品";
    return "目标：集齐" + names + "等" + n + "件单品";
}

const char* letterOf(TaskRank rank)
{
    return rank == TaskRankS ? "S" : rank == TaskRankA ? "A" : "B";
}

// The words of an entry, from what its rule counts and its goal (diary/DiaryTables.h).
Entry entryText(const Manifest& manifest, int number, const DiaryTables::Entry& rule)
{
    const std::string goal = std::to_string(rule.goal);
    switch (rule.measure) {
    case DiaryTables::Measure::OwnedOfList:
        if (rule.ids.data() == DiaryTables::kTshirts.data())
            return {"集齐全部纪念T恤", "目标：拥有" + std::to_string(rule.ids.size()) + "件纪念T恤"};
        return {rule.ids.data() == DiaryTables::kOutfitSet20.data() ? "集齐第一套主题搭配" : "集齐第二套主题搭配",
                setGoal(manifest, rule.ids)};
    case DiaryTables::Measure::RankedAtLeast: {
        const std::string letter = letterOf(rule.rank);
        if (rule.goal == 1)
            return {"第一次评价获得" + letter + "以上", "目标：任务1评为" + letter + "或更好"};
        if (rule.rank == TaskRankS)
            return {"前" + goal + "个任务都获得S", "目标：任务1～" + goal + "全部评为S"};
        if (rule.goal == tables::kTaskCount)
            return {"全部" + goal + "个任务都获得" + letter + "以上", "目标：任务1～" + goal + "全部评为A或S"};
        return {"前" + goal + "个任务都获得" + letter + "以上",
                "目标：任务1～" + goal + "全部评为" + letter + "或更好"};
    }
    case DiaryTables::Measure::OwnedClothes: return {"拥有" + goal + "件衣服", "目标：衣橱里的衣服达到" + goal + "件"};
    case DiaryTables::Measure::RankedF:
        return {"累计" + goal + "个任务被评为F", "目标：失败也是经验，" + goal + "个任务得过F"};
    case DiaryTables::Measure::None: break;
    }
    return {"日记" + std::to_string(number), ""};
}

std::vector<Entry> entries(const Manifest& manifest)
{
    std::vector<Entry> all;
    for (int number = 1; number <= DiaryTables::kEntryCount; ++number) {
        all.push_back(entryText(manifest, number, DiaryTables::entry(number)));
    }
    return all;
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
    // The award's round place, under the award picture the diary centres on the entry's row:
    // the award badge is a hollow frame over it.
    const Placement::Picture& award = DiaryLayout::kAwardPictures[0];
    const Placement::Picture& row = DiaryLayout::kEntryPictures[0];
    circle(cr, award.x - (row.x - canvas.width() / 2.0), award.y - (row.y - canvas.height() / 2.0), 58);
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
