// The task icons "R_renwu_N-hd.png": a card per task of the manifest with its number and its
// title. The list puts its badges on the card: the rank at (19, 33) from the top-left (80x80),
// the state at (435, 30) (136x64) and, on a locked task, the lock over 224..428 x 2..82. So the
// card leaves a round slot for the rank, puts the number between the slot and the lock, and
// the title where the lock goes: a locked task shows its number, not its title.
#include "content/gen/screens/Pictures.h"
#include "content/gen/screens/Style.h"

#include <cairo.h>

#include <string>

namespace content::screens {

using namespace draw;

namespace {

void taskIcon(Canvas& canvas, int index, const std::string& title)
{
    cairo_t* cr = canvas.cr();
    const Colour fills[] = {ui::blush, ui::mint, ui::sky, ui::butter, ui::lavender, ui::peach};
    const Colour fill = fills[(index - 1) % 6];
    const Box card = {3, 3, canvas.width() - 6.0, canvas.height() - 10.0};
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, card, 26); }, 0, 3, 5, ui::shadow);
    roundedRect(cr, card, 26);
    fillGradientOutline(cr, lighter(fill, 0.55), lighter(fill, 0.1), card.y, card.bottom(), ui::ink);
    cairo_save(cr);
    const double dashes[] = {7, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    roundedRect(cr, card.inset(7), 20);
    outline(cr, withAlpha(ui::paper, 0.95), 2);
    cairo_restore(cr);

    // The rank slot.
    circle(cr, 59, 73, 36);
    setColour(cr, withAlpha(ui::paper, 0.7));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    const double dots[] = {4, 5};
    cairo_set_dash(cr, dots, 2, 0);
    outline(cr, withAlpha(ui::ink, 0.45), 2);
    cairo_restore(cr);
    star(cr, 59, 75, 16, 7, 5);
    setColour(cr, withAlpha(darker(fill, 0.15), 0.6));
    cairo_fill(cr);

    // The number, between the rank slot and the lock.
    drawCaption(cr, textFont(19), "任务", {108, 14, 110, 26}, ui::cocoa);
    drawCaptionHalo(cr, displayFont(46), std::to_string(index), {108, 42, 110, 54}, ui::ink, ui::paper, 3);

    // The title, as large as fits between the number and the state badge, above the bottom
    // edge the lock leaves free.
    const Box titleBox = {228, 12, 200, 72};
    drawWrapped(cr, textFont(32), title, titleBox, ui::ink, Align::Centre, true, 1.15, 15);
    sparkles(cr, {442, 22, 124, 74}, 4, unsigned(index), withAlpha(ui::paper, 0.9), 9);
}

} // namespace

void addTaskIcons(PictureJobs& jobs, const Manifest& manifest)
{
    for (const TaskDef& task : manifest.tasks) {
        const std::string name = "R_renwu_" + std::to_string(task.index) + "-hd.png";
        jobs.push_back({name, [index = task.index, title = task.title](Canvas& c) { taskIcon(c, index, title); }});
    }
}

} // namespace content::screens
