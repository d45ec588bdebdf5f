/*
 * Turns the collected figures into two independent outputs, a text summary and a PNG chart drawn
 * with cairo. The text grows line by line in one string and ends with the diary entries in order
 * of number. The chart first scans the samples for their maxima, then draws the frame, the labels
 * and two curves over the same time axis. Neither function changes the figures it is given.
 */
#include "playthrough/Report.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

namespace playthrough {

std::string reportText(const Figures& f)
{
    std::string out;
    // Reused for each formatted line, so it must be appended to out before the next snprintf.
    // Lists of unknown length are appended to out directly, as they could outgrow it.
    char line[256];
    std::snprintf(line, sizeof line,
                  "submissions %d, taps %ld, game minutes %.1f, real seconds %.1f, logins %d, dialogue lines read %d\n",
                  f.submissions, f.taps, f.gameMinutes, f.realSeconds, f.logins, f.dialogueLinesRead);
    out += line;
    std::snprintf(line, sizeof line,
                  "coins: verdicts %ld, diary %ld, sharing %ld; spent %ld on %d purchases\n", f.earnedByVerdicts,
                  f.earnedByDiary, f.earnedBySharing, f.spent, f.purchases);
    out += line;
    std::snprintf(line, sizeof line,
                  "submissions for coins only %d, to be ranked F %d; most retries for a better rank: %d (task %d); "
                  "longest run of verdicts without a purchase: %d\n",
                  f.forCoins, f.forF, f.mostRetries, f.mostRetriedTask, f.longestStretchWithoutPurchase);
    out += line;
    std::snprintf(line, sizeof line, "longest stretch of looks at the economy with nothing for sale affordable: %d\n",
                  f.longestStretchUnaffordable);
    out += line;
    out += "tasks whose owned clothes could not reach the needed rank at the first try (the items bought for it):";
    for (const std::string& t : f.tasksNeedingPurchases) {
        out += " " + t;
    }
    out += f.tasksNeedingPurchases.empty() ? " none\n" : "\n";
    out += "tasks out of reach even with the coins at hand:";
    for (const std::string& t : f.tasksOutOfReach) {
        out += " " + t;
    }
    out += f.tasksOutOfReach.empty() ? " none\n" : "\n";
    out += "diary entries reached (entry: after submissions, at game minute):\n";
    // Sorted in a copy, because the figures are const; the list then reads by entry number
    // whatever order the entries were recorded in.
    std::vector<Reached> reached = f.reached;
    std::sort(reached.begin(), reached.end(), [](const Reached& a, const Reached& b) { return a.entry < b.entry; });
    for (const Reached& r : reached) {
        std::snprintf(line, sizeof line, "  %2d: %4d, %7.1f\n", r.entry, r.submissions, r.gameMinutes);
        out += line;
    }
    return out;
}

bool plotEconomy(const Figures& f, const std::filesystem::path& png)
{
    const int width = 900, height = 500, left = 70, right = 70, top = 30, bottom = 50;
    // A failed creation still returns a surface object, in an error state. Drawing on it does
    // nothing and the write at the end reports the failure, so the calls between need no checks.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    // The maxima start at 1 because they are divisors below: with no samples, or with only zeros,
    // the scaling still works.
    double lastMinute = 1;
    long mostCoins = 1;
    int mostOwned = 1;
    for (const Sample& s : f.economy) {
        lastMinute = std::max(lastMinute, s.gameMinutes);
        mostCoins = std::max(mostCoins, s.balance);
        mostOwned = std::max(mostOwned, s.owned);
    }
    const double plotW = width - left - right, plotH = height - top - bottom;
    // The plot area is 760 by 420 pixels. With a last minute of 200, minute 50 lands at 70 + 50 /
    // 200 * 760 = 260.
    auto x = [&](double minute) { return left + minute / lastMinute * plotW; };

    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, left, top, plotW, plotH);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    char text[64];
    for (int i = 0; i <= 4; ++i) {
        // Picture y grows downwards, so values are subtracted from the bottom edge: i = 1 gives 30
        // + 420 - 105 = 345.
        const double y = top + plotH - plotH * i / 4;
        // Multiplied before dividing, as whole numbers: a maximum of 10 labels the marks 0, 2, 5,
        // 7 and 10. Dividing i by 4 first would give 0 for all but the top mark.
        std::snprintf(text, sizeof text, "%ld", mostCoins * i / 4);
        cairo_set_source_rgb(cr, 0.75, 0.45, 0.05);
        cairo_move_to(cr, 4, y + 4);
        cairo_show_text(cr, text);
        std::snprintf(text, sizeof text, "%d", mostOwned * i / 4);
        cairo_set_source_rgb(cr, 0.1, 0.35, 0.7);
        cairo_move_to(cr, width - right + 6, y + 4);
        cairo_show_text(cr, text);
        std::snprintf(text, sizeof text, "%.0f", lastMinute * i / 4);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_move_to(cr, x(lastMinute * i / 4) - 10, height - bottom + 18);
        cairo_show_text(cr, text);
    }
    cairo_move_to(cr, left + plotW / 2 - 60, height - 12);
    cairo_show_text(cr, "game minutes");
    cairo_set_source_rgb(cr, 0.75, 0.45, 0.05);
    // The colours tie each curve to its scale: the balance to the left labels, the owned clothes
    // to the right ones.
    cairo_move_to(cr, left + 8, top - 10);
    cairo_show_text(cr, "balance (coins)");
    cairo_set_source_rgb(cr, 0.1, 0.35, 0.7);
    cairo_move_to(cr, width - right - 110, top - 10);
    cairo_show_text(cr, "owned clothes");

    cairo_set_line_width(cr, 1.5);
    for (int series = 0; series < 2; ++series) {
        if (series == 0) {
            cairo_set_source_rgb(cr, 0.75, 0.45, 0.05);
        } else {
            cairo_set_source_rgb(cr, 0.1, 0.35, 0.7);
        }
        bool first = true;
        for (const Sample& s : f.economy) {
            // Each curve is scaled to its own maximum, so coins in the thousands do not flatten
            // the clothes. A balance of 300 with a maximum of 1200 gives 0.25 and lands at y 345.
            const double value = series == 0 ? double(s.balance) / double(mostCoins) : double(s.owned) / mostOwned;
            const double px = x(s.gameMinutes), py = top + plotH - value * plotH;
            // The first sample must move the pen without drawing. The label text above leaves a
            // current point behind, and a line from there would cross the chart.
            if (first) {
                cairo_move_to(cr, px, py);
                first = false;
            } else {
                cairo_line_to(cr, px, py);
            }
        }
        cairo_stroke(cr);
    }
    // The context goes first and drops its own hold on the surface. The surface itself must last
    // until the PNG is written.
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, png.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace playthrough
