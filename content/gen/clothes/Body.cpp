/*
 * Defines the figure as fixed point tables in design space and paints it with cairo. The centre
 * lines and half widths of arm and leg feed both the drawing and the lookups that return a limb's
 * or the torso's extent at a height. Right-hand outlines are mirrored about kCx, so a change to
 * one side reaches the other. Painting is back to front: joined limbs and torso, surface details,
 * underwear, then the head with its features. An expression number picks eyes, brows, mouth and
 * extras separately. The cairo context's path and clip are the state the drawing steps share, so
 * paths are cleared and clips undone between them.
 */
#include "content/gen/clothes/Body.h"

#include <algorithm>
#include <cmath>

namespace content::body {

using namespace ink;

namespace {

// upTo is the index of the last point to reach, not a count, so 1 measures the first segment
// alone. The bound on l.size() lets callers pass the size itself to get the whole length; an empty
// or single-point line gives 0.
double lineLength(const std::vector<P>& l, size_t upTo)
{
    double len = 0;
    for (size_t i = 1; i <= upTo && i < l.size(); ++i) {
        len += std::hypot(l[i].x - l[i - 1].x, l[i].y - l[i - 1].y);
    }
    return len;
}

} // namespace

// These points pair by index with armWidths, so both lists must keep the same length and order.
// Index 1 is the elbow and index 2 the wrist, which armElbowT and armWristT rely on. The first
// point lies well inside the torso outline, so the arm overlaps the shoulder it joins.
std::vector<P> armLine(int side)
{
    return {{sx(side, 59), 282}, {sx(side, 71), 392}, {sx(side, 77), 478}, {sx(side, 79), 506}, {sx(side, 79), 530}};
}

std::vector<double> armWidths()
{
    // Half widths, one per point of armLine: the arm narrows to 8 at the wrist, then swells to 11
    // for the hand.
    return {14, 10.5, 8, 11, 5.5};
}

// Mirroring doesn't change lengths, so measuring side 1 serves both arms. The shoulder to elbow
// segment is about 110.7 of 248.9 in all, giving roughly 0.44.
double armElbowT()
{
    const auto l = armLine(1);
    return lineLength(l, 1) / lineLength(l, l.size());
}

// The first two segments add up to about 196.9 of 248.9, so the wrist lies near 0.79. drawBaseTee
// ends its sleeves just short of this fraction.
double armWristT()
{
    const auto l = armLine(1);
    return lineLength(l, 2) / lineLength(l, l.size());
}

// The heights must strictly increase: legHalfAt and legCentreAt search them in order and divide by
// their differences. Point 2 must stay the knee for legKneeT, and the points pair by index with
// legWidths.
std::vector<P> legLine(int side)
{
    return {{sx(side, 27), 530},
            {sx(side, 25), 620},
            {sx(side, 22), kKneeY},
            {sx(side, 22.5), 775},
            {sx(side, 21), kAnkleY}};
}

std::vector<double> legWidths()
{
    return {28.5, 23, 15.5, 17.5, 9.5};
}

// Hip to knee is about 176.1 of 350.1, so the knee lies almost exactly halfway, near 0.50.
double legKneeT()
{
    const auto l = legLine(1);
    return lineLength(l, 2) / lineLength(l, l.size());
}

// Finds the segment of the leg that holds y and blends the half widths at its two ends. At y =
// 575, halfway from 530 to 620, f is 0.5 and the result is 28.5 + (23 - 28.5) * 0.5 = 25.75.
// Heights above the hip point or below the ankle take the nearest end's width.
double legHalfAt(double y)
{
    const auto l = legLine(1);
    const auto w = legWidths();
    if (y <= l.front().y) {
        return w.front();
    }
    for (size_t i = 1; i < l.size(); ++i) {
        if (y <= l[i].y) {
            const double f = (y - l[i - 1].y) / (l[i].y - l[i - 1].y);
            return w[i - 1] + (w[i] - w[i - 1]) * f;
        }
    }
    return w.back();
}

// Same search as legHalfAt, but blending x, and the result is an absolute position rather than an
// offset. At y = 575 the offset is 26, so side 1 gives 271 and side -1 gives 219.
double legCentreAt(int side, double y)
{
    const auto l = legLine(side);
    if (y <= l.front().y) {
        return l.front().x;
    }
    for (size_t i = 1; i < l.size(); ++i) {
        if (y <= l[i].y) {
            const double f = (y - l[i - 1].y) / (l[i].y - l[i - 1].y);
            return l[i - 1].x + (l[i].x - l[i - 1].x) * f;
        }
    }
    return l.back().x;
}

Path footOutline(int side)
{
    // The top edge at 868 lies above the ankle point at kAnkleY, so foot and leg overlap and can
    // merge into one shape. Points are written for the right foot only.
    Path right = {{sx(1, 12), 868}, {sx(1, 30), 868}, {sx(1, 36), 896}, {sx(1, 46), 922}, {sx(1, 44), 935},
                  {sx(1, 30), 938}, {sx(1, 16), 935}, {sx(1, 10), 921}, {sx(1, 11), 892}};
    return side > 0 ? right : mirrorX(right, kCx);
}

// Only the right half is listed, running down from the centre line at the neck to the centre line
// at the crotch; both ends sit on kCx so the mirrored half closes without a gap. The heights and
// offsets from 222 to 548 are repeated as numbers in torsoHalfAt, so change both together.
Path torsoOutline()
{
    return mirrored({{kCx, 222},
                     sharp(sx(1, 11.5), 222),
                     {sx(1, 12), 244},
                     {sx(1, 26), 255},
                     {sx(1, 46), 261},
                     {sx(1, 63), 268},
                     {sx(1, 71), 283},
                     {sx(1, 66), 302},
                     {sx(1, 51), 318},
                     {sx(1, 49), 345},
                     {sx(1, 42), 385},
                     {sx(1, 36), kWaistY},
                     {sx(1, 43), 458},
                     {sx(1, 55), kHipY},
                     {sx(1, 55), 525},
                     {sx(1, 50), 548},
                     {kCx, 560}},
                    kCx);
}

double torsoHalfAt(double y)
{
    struct Row {
        double y, half;
    };
    // Straight-line blending between these rows gives the half width: at y = 439, midway from 420
    // to 458, it is 36 + (43 - 36) * 0.5 = 39.5. Heights above 222 give 11.5 and heights below 548
    // give 50, so the outline's closing point at 560 has no row.
    static const Row rows[] = {{222, 11.5}, {244, 12}, {255, 26}, {261, 46}, {268, 63}, {283, 71}, {302, 66}, {318, 51},
                               {345, 49},   {385, 42}, {420, 36}, {458, 43}, {492, 55}, {525, 55}, {548, 50}};
    if (y <= rows[0].y) {
        return rows[0].half;
    }
    for (size_t i = 1; i < std::size(rows); ++i) {
        if (y <= rows[i].y) {
            const double f = (y - rows[i - 1].y) / (rows[i].y - rows[i - 1].y);
            return rows[i - 1].half + (rows[i].half - rows[i - 1].half) * f;
        }
    }
    return rows[std::size(rows) - 1].half;
}

namespace {

// Half the head, from crown to chin, mirrored about kCx; it is widest at y = 180. The skin, the
// ink outline and the plain head each build their path from here, so they line up exactly.
Path headOutline()
{
    return mirrored({{kCx, kHeadTop},
                     {sx(1, 33), 129},
                     {sx(1, 51), 150},
                     {sx(1, 57), 180},
                     {sx(1, 55), 204},
                     {sx(1, 47), 224},
                     {sx(1, 30), 238},
                     {sx(1, 11), 244},
                     {kCx, kChinY + 1}},
                    kCx);
}

// The silhouette without the head: limbs and torso as one shape, so that the places where
// they join show no line.
std::vector<Path> bodySilhouette()
{
    // The pieces must overlap for the union to hide their joins: the legs start at 530 while the
    // torso reaches 560, and the arms begin inside the shoulders.
    std::vector<Path> parts;
    for (int s : {-1, 1}) {
        parts.push_back(tube(legLine(s), legWidths(), true, true));
        parts.push_back(footOutline(s));
        parts.push_back(tube(armLine(s), armWidths(), true, true));
    }
    parts.push_back(torsoOutline());
    return parts;
}

void limbDetails(cairo_t* cr)
{
    // A see-through tone darker than the skin's shade, so these marks stay softer than the ink
    // outlines. The positions are plain numbers, not taken from legLine or armLine: the knee mark,
    // for instance, is centred on offset 22 to match the leg's centre there, and must be moved by
    // hand if the leg moves.
    const Colour crease = withAlpha(warmDarker(colours::kSkinShade, 0.25), 0.8);
    for (int s : {-1, 1}) {
        // Knee caps and the thumb's crease: just enough to read the shapes.
        line(cr, {{sx(s, 15), 712}, {sx(s, 22), 716}, {sx(s, 29), 712}}, 1.4, crease);
        line(cr, {{sx(s, 74), 497}, {sx(s, 73), 508}}, 1.2, crease);
        // Toes of the bare feet.
        line(cr, {{sx(s, 36), 926}, {sx(s, 38), 932}}, 1.1, crease);
        line(cr, {{sx(s, 40), 922}, {sx(s, 42), 929}}, 1.1, crease);
    }
    // Collarbones.
    for (int s : {-1, 1}) {
        line(cr, {{sx(s, 9), 262}, {sx(s, 22), 264}, {sx(s, 34), 263}}, 1.2, crease);
    }
}

// Painted after the body and its details, so the cloth covers the skin beneath. The bloomers run
// slightly past the torso, 56 against 55 at y = 520, so that no skin shows along the hips.
void underwear(cairo_t* cr)
{
    const Colour cream = colours::kCream;
    // A plain band over the chest and bloomers over the hips: every top and bottom covers them.
    const Path band = mirrored({{kCx, 298},
                                {sx(1, 30), 296},
                                {sx(1, 50), 300},
                                sharp(sx(1, 50), 300),
                                {sx(1, 49), 344},
                                sharp(sx(1, 49), 344),
                                {sx(1, 25), 346},
                                {kCx, 345}},
                               kCx);
    shape(cr, band, cream, true, 0.6);
    const Path bloomers = mirrored({{kCx, 468},
                                    sharp(sx(1, 48), 468),
                                    {sx(1, 53), 488},
                                    {sx(1, 56), 520},
                                    sharp(sx(1, 55), 546),
                                    {sx(1, 38), 552},
                                    {sx(1, 16), 558},
                                    {kCx, 564}},
                                   kCx);
    shape(cr, bloomers, cream, true, 0.6);
    line(cr, {{sx(-1, 6), 470}, {kCx, 474}, {sx(1, 6), 470}}, 1.2, colours::kRose);
}

struct EyeLook {
    double open = 1.0;  // 1 open, 0 a closed line
    double lookX = 0;   // iris offset, in design points
    bool happy = false; // closed in a smile: an arc bowed upwards
    bool tears = false;
    bool small = false; // pupils shrunk (surprise)
};

// side multiplies the horizontal offsets, so the inner corner always faces the nose and the outer
// one the temple. With the default scale of 1.1 on side 1, the eye is centred at 270 and spans
// 257.9 to 283.75.
void eye(cairo_t* cr, const Face& f, int side, const EyeLook& look)
{
    const double k = f.eyeScale;
    const double ex = sx(side, kEyeDx), ey = kEyeY;
    const double inner = ex - side * 11 * k, outer = ex + side * 12.5 * k;
    // happy wins over open, so a smiling eye is an arc whatever its opening. Both closed forms
    // return before any clip is set, and ignore lookX, tears and small.
    if (look.happy || look.open <= 0.05) {
        if (look.happy) {
            line(cr, {{inner, ey + 4}, {ex, ey - 6}, {outer, ey + 3}}, 3.2);
        } else {
            line(cr, {{inner, ey + 1}, {ex, ey + 6}, {outer, ey + 1}}, 3.0);
            if (f.lashes) {
                line(cr, {{outer - side * 1.5, ey + 2}, {outer + side * 3.5, ey + 6}}, 2.0);
            }
        }
        return;
    }
    // y grows downwards, so a smaller opening brings the lid down. At scale 1.1, open = 1 puts it
    // at 197 - 14.3 = 182.7, while 0.7 gives 197 - 11.5 + 1.2, about 186.7. The lower lid doesn't
    // move.
    const double top = ey - 13 * k * (0.35 + 0.65 * look.open) + (1 - look.open) * 4;
    const double bottom = ey + 12.5 * k;
    const Path sclera = {{inner, ey + 2},
                         {ex - side * 6 * k, top + 2},
                         {ex + side * 4 * k, top},
                         {outer, ey - 2},
                         {ex + side * 9 * k, ey + 9 * k},
                         {ex, bottom},
                         {ex - side * 8 * k, ey + 9 * k}};
    cairo_new_path(cr);
    curve(cr, sclera);
    // The path is kept after the fill because it becomes the clip: iris, pupil, highlights and
    // tears are then cut off at the lids, even when lookX shifts them.
    fillColourPreserve(cr, colours::kWhite);
    cairo_save(cr);
    cairo_clip(cr);
    const double ix = ex + look.lookX, iy = ey + 2 * k;
    const double irx = 9 * k, iry = 11.5 * k;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy - iry, 0, iy + iry);
    const Colour deep = warmDarker(f.iris, 0.45), light = warmLighter(f.iris, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(g, 1, light.r, light.g, light.b);
    ellipse(cr, ix, iy, irx, iry);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Surprise shrinks the pupil alone; the iris keeps its size, which makes the eye look wide.
    // The highlights that follow aren't mirrored by side, so the light falls from the same
    // direction in both eyes.
    const double pr = look.small ? 0.45 : 1.0;
    ellipse(cr, ix, iy + 0.5, 4.5 * k * pr, 6 * k * pr);
    fillColour(cr, warmDarker(f.iris, 0.7));
    ellipse(cr, ix - 3.5 * k, iy - 5 * k, 3.4 * k, 3.6 * k);
    fillColour(cr, colours::kWhite);
    ellipse(cr, ix + 3.5 * k, iy + 5 * k, 1.6 * k, 1.6 * k);
    fillColour(cr, withAlpha(colours::kWhite, 0.85));
    if (look.tears) {
        ellipse(cr, ix + 1 * k, iy + 7 * k, 6 * k, 2.5 * k);
        fillColour(cr, withAlpha(colours::kWhite, 0.55));
    }
    // The clip has to end here, because the lid and lashes run along and beyond the edge of the
    // white. Saving and restoring doesn't cover the current path, hence the separate clearing.
    cairo_restore(cr);
    cairo_new_path(cr);
    // Upper lid with its lash line; the girls' flicks out at the outer corner.
    line(cr, {{inner - side * 1, ey + 3}, {ex - side * 6 * k, top + 2}, {ex + side * 4 * k, top}, {outer, ey - 2}},
         f.lashes ? 3.6 : 2.8);
    if (f.lashes) {
        line(cr, {{outer - side * 1, ey - 2}, {outer + side * 3, ey - 5}}, 2.2);
        line(cr, {{outer - side * 2, ey + 1}, {outer + side * 2.5, ey + 1}}, 1.6);
    }
    line(cr, {{ex + side * 8 * k, ey + 9.5 * k}, {ex + side * 2 * k, bottom}}, 1.3);
}

void brow(cairo_t* cr, const Face& f, int side, double lift, double tilt)
{
    // tilt > 0 raises the inner end (worry), < 0 lowers it (cross).
    const double ex = sx(side, kEyeDx), y = kEyeY - 24 - lift;
    // The tilt acts mostly at the inner end, a little in the middle and not at all at the outer
    // end, so the brow turns about its outer tip. With tilt 0.9 the inner end rises by 4.5; with
    // -1.2 it drops by 6.
    line(cr, {{ex - side * 10, y + 2 - tilt * 5}, {ex + side * 1, y - 1 - tilt * 1.5}, {ex + side * 12, y + 2}}, 2.0,
         f.brow);
}

void mouth(cairo_t* cr, int expression)
{
    const double mx = kCx, my = 229;
    const Colour lip = hex(0xd9707f);
    const Colour inside = hex(0xb8506a);
    switch (expression) {
    case 1: // open smile
    case 8: {
        cairo_new_path(cr);
        cairo_move_to(cr, mx - 8, my - 2);
        cairo_curve_to(cr, mx - 5, my + 7, mx + 5, my + 7, mx + 8, my - 2);
        cairo_close_path(cr);
        // The path is kept so that the ink follows the very edge of the fill. The wink's extra
        // ellipse comes after the stroke and lies inside the mouth.
        fillColourPreserve(cr, inside);
        strokeInk(cr, 1.6);
        if (expression == 8) {
            ellipse(cr, mx + 2, my + 3, 3, 2);
            fillColour(cr, colours::kRose);
        }
        break;
    }
    case 2: // surprise
        ellipse(cr, mx, my + 1, 4.5, 5.5);
        fillColourPreserve(cr, inside);
        strokeInk(cr, 1.6);
        break;
    case 3: // pout
        line(cr, {{mx - 6, my + 1}, {mx - 2, my - 1}, {mx + 1, my + 1}, {mx + 5, my - 1}}, 1.8, lip);
        break;
    case 4: // tears: a wobbling frown
    case 9:
        line(cr, {{mx - 7, my + 3}, {mx - 3, my}, {mx + 1, my + 2}, {mx + 6, my}, {mx + 8, my + 2}}, 1.8, lip);
        break;
    case 5: { // grin
        cairo_new_path(cr);
        cairo_move_to(cr, mx - 11, my - 3);
        cairo_curve_to(cr, mx - 7, my + 10, mx + 7, my + 10, mx + 11, my - 3);
        cairo_close_path(cr);
        fillColourPreserve(cr, inside);
        strokeInk(cr, 1.8);
        // The teeth are a separate shape, set in from the corners and painted after the mouth's
        // outline.
        cairo_new_path(cr);
        cairo_move_to(cr, mx - 9, my - 2);
        cairo_line_to(cr, mx + 9, my - 2);
        cairo_line_to(cr, mx + 7, my + 1);
        cairo_line_to(cr, mx - 7, my + 1);
        cairo_close_path(cr);
        fillColour(cr, colours::kWhite);
        break;
    }
    case 6: // cross
        line(cr, {{mx - 7, my + 3}, {mx, my - 1}, {mx + 7, my + 3}}, 1.9, lip);
        break;
    // Also catches numbers outside 0 to 9, so an unknown expression still gets a mouth.
    default: // calm and shy: a small smile
        line(cr, {{mx - 6, my - 1}, {mx, my + 2.5}, {mx + 6, my - 1}}, 1.9, lip);
        break;
    }
}

void blush(cairo_t* cr, double strength)
{
    for (int s : {-1, 1}) {
        const double bx = sx(s, 37), by = 216;
        cairo_pattern_t* g = cairo_pattern_create_radial(bx, by, 0, bx, by, 11);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.96, 0.62, 0.66, 0.55 * strength);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.96, 0.62, 0.66, 0.0);
        // Scaling about the cheek's centre squashes the circle of radius 11 to about 14.9 by 8.3.
        // The source is set while the scale is active, so the gradient is squashed along with it
        // and fades out at the edge. cairo_arc would draw a line from a current point, so the path
        // must be empty on entry.
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_scale(cr, 1.35, 0.75);
        cairo_translate(cr, -bx, -by);
        cairo_arc(cr, bx, by, 11, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(g);
    }
}

} // namespace

// Ears go first so that the head covers their inner halves. The head gets no ink outline here:
// drawHead adds it afterwards, and drawClosedEyes needs bare skin to lay over the eyes.
void drawHeadSkin(cairo_t* cr)
{
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        ellipse(cr, sx(s, 56), kEarY, 7, 11);
        fillColourPreserve(cr, colours::kSkin);
        shade(cr, colours::kSkin, 0.8);
        strokeInk(cr);
        line(cr, {{sx(s, 56), 197}, {sx(s, 59), 202}, {sx(s, 56), 208}}, 1.2, colours::kSkinShade);
    }
    cairo_new_path(cr);
    curve(cr, headOutline());
    fillColourPreserve(cr, colours::kSkin);
    shade(cr, colours::kSkin, 0.7);
    cairo_new_path(cr);
    blush(cr, 1.0);
}

// Follows the order of drawHeadSkin but in the given colour, without blush or ear creases, and
// inks the head itself.
void drawPlainHead(cairo_t* cr, const Colour& c)
{
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        ellipse(cr, sx(s, 56), kEarY, 7, 11);
        fillColourPreserve(cr, c);
        strokeInk(cr);
    }
    cairo_new_path(cr);
    curve(cr, headOutline());
    fillColourPreserve(cr, c);
    shade(cr, c, 0.8);
    strokeInk(cr);
}

void drawHead(cairo_t* cr, const Face& f)
{
    drawHeadSkin(cr);
    cairo_new_path(cr);
    curve(cr, headOutline());
    strokeInk(cr);

    // The defaults are wide open eyes and level brows; the switch changes only what an expression
    // needs. Calm, smile and unknown numbers keep them all.
    EyeLook left, right;
    double browLift = 0, browTilt = 0;
    switch (f.expression) {
    case 1: break;
    case 2:
        left.small = right.small = true;
        browLift = 5;
        break;
    case 3:
        left.open = right.open = 0.7;
        browTilt = -0.6;
        break;
    case 4:
        left.tears = right.tears = true;
        browTilt = 0.9;
        break;
    case 5:
        left.happy = right.happy = true;
        browLift = 2;
        break;
    case 6:
        left.open = right.open = 0.75;
        browTilt = -1.2;
        break;
    case 7:
        left.lookX = right.lookX = 3;
        browTilt = 0.5;
        break;
    case 8:
        // Only the eye on the viewer's left closes for the wink; the other stays fully open.
        left.happy = true;
        browLift = 2;
        break;
    case 9: browTilt = 1.0; break;
    default: break;
    }
    eye(cr, f, -1, left);
    eye(cr, f, 1, right);
    brow(cr, f, -1, browLift, browTilt);
    brow(cr, f, 1, browLift, browTilt);
    // The nose: a hint of a shadow.
    line(cr, {{kCx + 1.5, 214}, {kCx - 0.5, 218.5}}, 1.5, warmDarker(colours::kSkinShade, 0.2));
    mouth(cr, f.expression);
    if (f.expression == 7 || f.expression == 3) {
        // This lies on top of the blush drawHeadSkin has already painted, so pouting and shy
        // cheeks come out stronger. The three strokes per cheek, at offsets 30, 36 and 42, slant
        // the same way on both sides.
        blush(cr, 0.9);
        for (int s : {-1, 1}) {
            for (int i = 0; i < 3; ++i) {
                const double bx = sx(s, 30 + i * 6);
                line(cr, {{bx + 2, 212}, {bx - 2, 219}}, 1.2, colours::kRose);
            }
        }
    }
    if (f.expression == 4) {
        for (int s : {-1, 1}) {
            const Path tear = {{sx(s, 33), 208}, {sx(s, 36), 218}, {sx(s, 33), 224}, {sx(s, 30), 218}};
            cairo_new_path(cr);
            curve(cr, tear);
            fillColourPreserve(cr, hex(0xbfe3f7));
            strokeInk(cr, 1.4);
        }
    }
    if (f.expression == 9) {
        // The sweat drop is on the viewer's right alone, unlike the tears, which fall from both
        // eyes.
        const Path drop = {{sx(1, 50), 160}, {sx(1, 55), 172}, {sx(1, 50), 177}, {sx(1, 45), 172}};
        cairo_new_path(cr);
        curve(cr, drop);
        fillColourPreserve(cr, hex(0xbfe3f7));
        strokeInk(cr, 1.4);
    }
    if (f.expression == 6) {
        // A little cross-popping vein mark at the temple.
        const double vx = sx(1, 40), vy = 150;
        for (int i = 0; i < 4; ++i) {
            // Four strokes a quarter turn apart, starting at 45 degrees, each running from radius
            // 2 to radius 7, so the middle stays open.
            const double a = i * M_PI / 2 + M_PI / 4;
            line(cr, {{vx + std::cos(a) * 2, vy + std::sin(a) * 2}, {vx + std::cos(a) * 7, vy + std::sin(a) * 7}}, 2.0,
                 hex(0xe0506a));
        }
    }
    if (f.freckles) {
        for (int s : {-1, 1}) {
            // Three dots per cheek at offsets 30, 34 and 38, the middle one 3 lower, gathered in
            // one path and painted by a single fill.
            for (int i = 0; i < 3; ++i) {
                ellipse(cr, sx(s, 30 + i * 4), 212 + (i % 2) * 3, 0.9, 0.9);
            }
            fillColour(cr, warmDarker(colours::kSkinShade, 0.3));
        }
    }
}

void drawBody(cairo_t* cr)
{
    drawBody(cr, Face{});
}

void drawBody(cairo_t* cr, const Face& face)
{
    // The order matters: creases and cloth need the skin beneath them, and the head comes last so
    // that its chin, at 244, covers the top of the neck, which starts at 222.
    unionShape(cr, bodySilhouette(), colours::kSkin, 0.7);
    // The thumbs, small bumps on the inside of the hands.
    for (int s : {-1, 1}) {
        const Path thumb = {{sx(s, 70), 492}, {sx(s, 68.5), 503}, {sx(s, 71), 512}};
        line(cr, thumb, 1.3, warmDarker(colours::kSkinShade, 0.25));
    }
    limbDetails(cr);
    underwear(cr);
    drawHead(cr, face);
}

void drawClosedEyes(cairo_t* cr)
{
    // Lids of skin laid over the open eyes: the same skin, shading and blush as the face under
    // them, clipped to the eyes, so nothing shows but the closed lash lines.
    cairo_save(cr);
    cairo_new_path(cr);
    // Each lid reaches a little further out and up than the eye, over the outer lashes, and
    // stays inside the corner the picture is placed by.
    for (int s : {-1, 1}) {
        // Each lid spans offsets 7 to 45 from the centre line and heights 176 to 214. That covers
        // an eye of the default scale, whose lower edge is at 210.75; the sizes here are fixed and
        // don't follow eyeScale.
        ellipse(cr, sx(s, kEyeDx + 1), kEyeY - 2, 19, 19);
    }
    cairo_clip(cr);
    drawHeadSkin(cr);
    cairo_restore(cr);
    // Drawn after the restore, so the lashes aren't cut by the lids' clip.
    for (int s : {-1, 1}) {
        const double ex = sx(s, kEyeDx), ey = kEyeY;
        line(cr, {{ex - s * 12, ey + 2}, {ex, ey + 7}, {ex + s * 12.5, ey + 1}}, 3.0);
        line(cr, {{ex + s * 11, ey + 2}, {ex + s * 15, ey + 5}}, 1.8);
        line(cr, {{ex + s * 7, ey + 5}, {ex + s * 9.5, ey + 9}}, 1.4);
    }
}

void drawBaseTee(cairo_t* cr)
{
    const Colour cloth = colours::kPaper;
    // Long sleeves down to the wrists.
    for (int s : {-1, 1}) {
        std::vector<P> l;
        std::vector<double> w;
        // The sleeve takes its centre line and widths from the arm itself, from just below the
        // shoulder to just above the wrist, so it follows any change to the arm.
        slice(armLine(s), armWidths(), 0.02, armWristT() - 0.01, l, w);
        for (double& v : w) {
            // Widens the sleeve by 3.5 on each side so that no arm shows past the cloth; a half
            // width of 8 becomes 11.5.
            v += 3.5;
        }
        shape(cr, tube(l, w, true, false), cloth);
        // The same fraction as the sleeve's end, so the two must change together. The trim sits 6
        // above that end and reaches 10.5 each way, just inside the sleeve's edges.
        const P cuff = along(armLine(s), armWristT() - 0.01);
        line(cr, {{cuff.x - 10.5, cuff.y - 6}, {cuff.x + 10.5, cuff.y - 6}}, 1.3, colours::kRose);
    }
    // Painted after the sleeves, so it covers their upper ends. It hangs loose at the waist, 45
    // against the body's 36, and nearly touches at the hips, 56 against 55.
    const Path body = mirrored({{kCx, 263},
                                {sx(1, 12), 258},
                                sharp(sx(1, 17), 246),
                                {sx(1, 40), 256},
                                {sx(1, 65), 265},
                                {sx(1, 74), 284},
                                {sx(1, 66), 306},
                                {sx(1, 54), 322},
                                {sx(1, 51), 360},
                                {sx(1, 45), 420},
                                {sx(1, 52), 470},
                                sharp(sx(1, 56), 494),
                                {sx(1, 30), 497},
                                {kCx, 498}},
                               kCx);
    shape(cr, body, cloth);
    // The round neck's rib and a soft fold or two.
    line(cr, {{sx(-1, 17), 247}, {sx(-1, 12), 259}, {kCx, 265}, {sx(1, 12), 259}, {sx(1, 17), 247}}, 2.2,
         colours::kRose);
    line(cr, {{sx(-1, 30), 430}, {sx(-1, 22), 470}}, 1.2, withAlpha(colours::kInk, 0.35));
    line(cr, {{sx(1, 34), 380}, {sx(1, 27), 440}}, 1.2, withAlpha(colours::kInk, 0.35));
    cairo_new_path(cr);
    heart(cr, sx(-1, 22), 300, 12);
    fillColourPreserve(cr, colours::kRose);
    strokeInk(cr, 1.3);
}

// Empty text means a smile, while text without a digit gives 0, the calm face. Characters other
// than digits are skipped, not treated as separators: "a3b4" reads as 34 and gives 4.
int expressionFor(const std::string& text)
{
    if (text.empty()) {
        return 1;
    }
    // Expressions beyond 9 reuse the ten faces; "0" stands for the calm face.
    int value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Keeping the last three digits stops long text from overflowing the int and doesn't
            // alter the final digit, the only one the result depends on.
            value = (value * 10 + (c - '0')) % 1000;
        }
    }
    return value % 10;
}

} // namespace content::body
