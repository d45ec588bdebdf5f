/*
 * Draws a cat from simple filled and stroked shapes, at fixed coordinates, with a face that
 * depends on a mood. The mood is first turned into a plain description of eyes, mouth, ears, paws
 * and extra marks, and the drawing steps read that description instead of the mood itself. The
 * steps share only the cairo context and the head's centre, and paint over one another, so their
 * order decides what hides what. A separate function turns expression numbers into moods.
 */
#include "content/gen/clothes/Cat.h"

#include <cmath>

namespace content::cat {

using namespace ink;

namespace {

// Also paints the lid of the half-closed eyes, which has to match the head behind it.
const Colour kFur = hex(0xf6b878);
const Colour kStripe = hex(0xdd8c4c);
const Colour kWhiteFur = hex(0xfffaf3);
const Colour kIris = hex(0x9bc96a);
const Colour kNose = hex(0xf28c9c);

// The ears, eyes, mouth and blush are placed from this centre. The body, sparkles, sweat drop and
// vein use fixed numbers, so moving the head means moving those by hand.
constexpr double kHeadX = 110, kHeadY = 96;

void ear(cairo_t* cr, int side, double droop)
{
    // droop > 0 turns the ear outwards and down (flattened in alarm or sulking).
    cairo_save(cr);
    // Moves the origin to the ear's base before turning, so the ear swings about that point and
    // not about the picture's corner. The left one turns about (66, 60).
    cairo_translate(cr, kHeadX + side * 44, kHeadY - 36);
    // `side` mirrors the turn. At rest the ear leans 0.15 radians, about 9 degrees; a droop of 0.7
    // makes that 0.85, about 49 degrees.
    cairo_rotate(cr, side * (0.15 + droop));
    const Path outer = {sharp(-22, 14), sharp(side * 4.0, -34), sharp(22, 14)};
    shape(cr, outer, kFur, false, 0.7);
    cairo_new_path(cr);
    polygon(cr, {{-12, 10}, {side * 3.0, -20}, {12, 10}});
    fillColour(cr, colours::kBlush);
    cairo_restore(cr);
}

void body(cairo_t* cr)
{
    // The tail first, curled round the right side.
    const Path tailPath = {{150, 222}, {196, 200}, {204, 150}, {188, 118}};
    // A wide ink line under a narrower fur one leaves an outline 3 thick along both sides of the
    // tail.
    line(cr, tailPath, 22, colours::kInk);
    line(cr, tailPath, 16, kFur);
    for (double t : {0.35, 0.62, 0.85}) {
        const P p = along(tailPath, t);
        line(cr, {{p.x - 7, p.y - 3}, {p.x + 7, p.y + 3}}, 3.0, kStripe, false);
    }
    const Path torso = {{110, 120}, {160, 140}, {182, 200}, {170, 232}, {110, 238}, {50, 232}, {38, 200}, {60, 140}};
    // Drawn over the tail's root, so the tail seems to come from behind.
    shape(cr, torso, kFur);
    cairo_save(cr);
    cairo_new_path(cr);
    curve(cr, torso);
    // Keeps the belly and the side stripes inside the torso, as the stripes start 72 from the
    // centre, beyond its edge higher up. The restore at the end lifts the clip, which would
    // otherwise cut off everything drawn later.
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, 110, 196, 40, 48);
    fillColour(cr, kWhiteFur);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            const double y = 160 + i * 20;
            line(cr, {{110 + side * 72.0, y}, {110 + side * 52.0, y + 6}}, 3.5, kStripe, false);
        }
    }
    cairo_restore(cr);
}

// Raised paws sit 60 higher, with their tops at y 156, just under the chin at 154.
void paws(cairo_t* cr, bool raised)
{
    for (int side : {-1, 1}) {
        const double x = 110 + side * 24, y = raised ? 168 : 228;
        cairo_new_path(cr);
        ellipse(cr, x, y, 17, 12);
        fillColourPreserve(cr, kWhiteFur);
        shade(cr, kWhiteFur, 0.6);
        strokeInk(cr, 2.6);
        for (int k : {-1, 1}) {
            line(cr, {{x + k * 5.0, y + 3}, {x + k * 5.0, y + 10}}, 1.5, colours::kInk, false);
        }
    }
}

void head(cairo_t* cr)
{
    cairo_new_path(cr);
    ellipse(cr, kHeadX, kHeadY, 72, 58);
    fillColourPreserve(cr, kFur);
    shade(cr, kFur, 0.8);
    strokeInk(cr);
    // Stripes on the forehead and the white muzzle.
    for (int i = -1; i <= 1; ++i) {
        line(cr, {{kHeadX + i * 12.0, kHeadY - 55}, {kHeadX + i * 10.0, kHeadY - 36}}, 4.0, kStripe, false);
    }
    cairo_new_path(cr);
    // Filled without an outline, so the muzzle reads as a patch of fur. It must come before the
    // nose and mouth, which lie on it.
    ellipse(cr, kHeadX, kHeadY + 24, 44, 28);
    fillColour(cr, kWhiteFur);
}

// The defaults are the neutral face, so a mood needs to set only what differs from it.
struct CatFace {
    enum Eyes { Round, Happy, Content, Wide, Flat, Teary, Angry, Side, WinkEye } eyes = Round;
    enum Mouth { Omega, Open, Smile, Gasp, Line, Frown, Fangs, Tongue } mouth = Omega;
    bool blush = false, sparkles = false, sweat = false, gloom = false, tears = false, vein = false;
    double earDroop = 0;
    bool pawsUp = false;
};

// Starts from the neutral face and changes it for each mood. The switch has no default, so a
// compiler can warn when a new mood has no case; such a mood would come out neutral.
CatFace faceFor(Mood m)
{
    CatFace f;
    switch (m) {
    case Mood::Neutral: break;
    case Mood::Delighted:
        f.eyes = CatFace::Happy;
        f.mouth = CatFace::Open;
        f.blush = f.sparkles = f.pawsUp = true;
        break;
    case Mood::Pleased:
        f.eyes = CatFace::Content;
        f.mouth = CatFace::Smile;
        f.blush = true;
        break;
    case Mood::Appalled:
        f.eyes = CatFace::Wide;
        f.mouth = CatFace::Gasp;
        f.sweat = f.gloom = true;
        f.earDroop = 0.7;
        break;
    case Mood::Unimpressed:
        f.eyes = CatFace::Flat;
        f.mouth = CatFace::Line;
        f.earDroop = 0.3;
        f.sweat = true;
        break;
    case Mood::Surprised:
        f.eyes = CatFace::Wide;
        f.mouth = CatFace::Open;
        break;
    case Mood::Crying:
        f.eyes = CatFace::Teary;
        f.mouth = CatFace::Frown;
        f.tears = true;
        f.earDroop = 0.5;
        break;
    case Mood::Cross:
        f.eyes = CatFace::Angry;
        f.mouth = CatFace::Fangs;
        f.vein = true;
        f.earDroop = 0.6;
        break;
    case Mood::Shy:
        f.eyes = CatFace::Side;
        f.mouth = CatFace::Omega;
        f.blush = true;
        break;
    case Mood::Wink:
        f.eyes = CatFace::WinkEye;
        f.mouth = CatFace::Tongue;
        f.blush = true;
        break;
    case Mood::Worried:
        f.eyes = CatFace::Round;
        f.mouth = CatFace::Frown;
        f.sweat = true;
        f.earDroop = 0.4;
        break;
    }
    return f;
}

// Layers white, iris, pupil and highlight, in that order. `pupil` scales the pupil alone and
// `lookX` shifts all but the white. A wide eye of 15 by 17 with pupil 0.35 gets a pupil of about
// 2.2 by 3.7, against 5 by 8.7 in the normal 12 by 14 eye.
void roundEye(cairo_t* cr, double x, double y, double rx, double ry, double pupil, double lookX)
{
    cairo_new_path(cr);
    ellipse(cr, x, y, rx, ry);
    fillColourPreserve(cr, colours::kWhite);
    strokeInk(cr, 2.6);
    cairo_new_path(cr);
    ellipse(cr, x + lookX, y + 1, rx * 0.78, ry * 0.82);
    fillColour(cr, kIris);
    cairo_new_path(cr);
    ellipse(cr, x + lookX, y + 1, rx * 0.42 * pupil, ry * 0.62 * pupil);
    fillColour(cr, hex(0x3a2a30));
    cairo_new_path(cr);
    // Uses rx for both radii so that the highlight stays a circle in a tall eye.
    ellipse(cr, x + lookX - rx * 0.3, y - ry * 0.35, rx * 0.28, rx * 0.28);
    fillColour(cr, colours::kWhite);
}

void eyes(cairo_t* cr, const CatFace& f)
{
    for (int side : {-1, 1}) {
        const double x = kHeadX + side * 30, y = kHeadY + 2;
        switch (f.eyes) {
        case CatFace::Happy: line(cr, {{x - 11, y + 4}, {x, y - 8}, {x + 11, y + 4}}, 4.0); break;
        case CatFace::Content: line(cr, {{x - 11, y}, {x, y + 6}, {x + 11, y}}, 4.0); break;
        case CatFace::Wide: roundEye(cr, x, y, 15, 17, 0.35, 0); break;
        case CatFace::Flat: {
            // Half-closed and looking away: not impressed.
            roundEye(cr, x, y + 3, 12, 10, 0.9, 5);
            cairo_new_path(cr);
            // The lid is a patch of fur from y - 10 to y + 1 over an eye that spans y - 7 to y +
            // 13, so the top 8 of its 20 are hidden. The ink line after it covers the lid's lower
            // edge.
            cairo_rectangle(cr, x - 14, y - 10, 28, 11);
            fillColour(cr, kFur);
            line(cr, {{x - 13, y + 1}, {x + 13, y + 1}}, 3.4, colours::kInk, false);
            break;
        }
        case CatFace::Teary:
            roundEye(cr, x, y, 12, 14, 1.0, 0);
            cairo_new_path(cr);
            ellipse(cr, x, y + 9, 10, 4);
            fillColour(cr, withAlpha(hex(0xbfe3f7), 0.8));
            break;
        case CatFace::Angry:
            roundEye(cr, x, y + 2, 11, 11, 0.8, 0);
            line(cr, {{x - side * 16.0, y - 16}, {x + side * 12.0, y - 6}}, 4.0, colours::kInk, false);
            break;
        case CatFace::Side: roundEye(cr, x, y, 12, 14, 1.0, 5); break;
        case CatFace::WinkEye:
            // Only the eye on the left of the picture closes.
            if (side < 0) {
                line(cr, {{x - 11, y + 4}, {x, y - 6}, {x + 11, y + 4}}, 4.0);
            } else {
                roundEye(cr, x, y, 12, 14, 1.0, 0);
            }
            break;
        case CatFace::Round:
        default: roundEye(cr, x, y, 12, 14, 1.0, 0); break;
        }
    }
}

void mouth(cairo_t* cr, const CatFace& f)
{
    // The nose's tip is at this point, and the mouth shapes hang below it.
    const double x = kHeadX, y = kHeadY + 22;
    cairo_new_path(cr);
    polygon(cr, {{x - 6, y - 6}, {x + 6, y - 6}, {x, y}});
    fillColourPreserve(cr, kNose);
    strokeInk(cr, 1.6);
    const Colour inside = hex(0xc0506a);
    switch (f.mouth) {
    case CatFace::Open:
    case CatFace::Tongue:
        cairo_new_path(cr);
        cairo_move_to(cr, x - 12, y + 4);
        // Both control points are at y + 22, but the curve gets only three quarters of the way
        // there from y + 4, so the mouth's lowest point is y + 17.5. Closing the path gives it a
        // flat upper edge.
        cairo_curve_to(cr, x - 10, y + 22, x + 10, y + 22, x + 12, y + 4);
        cairo_close_path(cr);
        fillColourPreserve(cr, inside);
        strokeInk(cr, 2.2);
        // Shares the open mouth's shape and lays the tongue over it.
        if (f.mouth == CatFace::Tongue) {
            cairo_new_path(cr);
            ellipse(cr, x + 3, y + 13, 5, 4);
            fillColour(cr, colours::kRose);
        }
        break;
    case CatFace::Smile:
        line(cr, {{x - 14, y + 2}, {x - 7, y + 10}, {x, y + 2}, {x + 7, y + 10}, {x + 14, y + 2}}, 2.6);
        break;
    case CatFace::Gasp:
        cairo_new_path(cr);
        ellipse(cr, x, y + 14, 8, 10);
        fillColourPreserve(cr, inside);
        strokeInk(cr, 2.2);
        break;
    case CatFace::Line: line(cr, {{x - 10, y + 9}, {x + 10, y + 8}}, 2.6, colours::kInk, false); break;
    case CatFace::Frown: line(cr, {{x - 10, y + 12}, {x, y + 6}, {x + 10, y + 12}}, 2.6); break;
    case CatFace::Fangs:
        line(cr, {{x - 12, y + 10}, {x, y + 5}, {x + 12, y + 10}}, 2.6);
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            polygon(cr, {{x + side * 4.0, y + 7}, {x + side * 9.0, y + 9}, {x + side * 6.5, y + 15}});
            fillColourPreserve(cr, colours::kWhite);
            strokeInk(cr, 1.2);
        }
        break;
    case CatFace::Omega:
    default: line(cr, {{x - 12, y + 4}, {x - 6, y + 9}, {x, y + 3}, {x + 6, y + 9}, {x + 12, y + 4}}, 2.4); break;
    }
    // Whiskers come after the switch, so every mouth gets them. They are 6 apart at the muzzle and
    // 10 apart at the tips, which makes them fan out.
    for (int side : {-1, 1}) {
        for (int i = -1; i <= 1; ++i) {
            line(cr, {{x + side * 30.0, y + i * 6.0}, {x + side * 62.0, y + i * 10.0 - 2}}, 1.5, colours::kInk, false);
        }
    }
}

// The marks are independent of each other and several can show at once. They are drawn last so
// that they lie over the face.
void extras(cairo_t* cr, const CatFace& f)
{
    if (f.blush) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            ellipse(cr, kHeadX + side * 48, kHeadY + 20, 12, 7);
            fillColour(cr, withAlpha(colours::kRose, 0.55));
        }
    }
    if (f.sparkles) {
        for (const P& p : std::vector<P>{{22, 40}, {200, 30}, {196, 90}, {28, 120}}) {
            cairo_new_path(cr);
            star(cr, p.x, p.y, 11, 4, 4);
            fillColourPreserve(cr, colours::kButter);
            strokeInk(cr, 1.6);
        }
        cairo_new_path(cr);
        heart(cr, 188, 60, 20);
        fillColourPreserve(cr, colours::kRose);
        strokeInk(cr, 1.6);
    }
    if (f.sweat) {
        const Path drop = {{184, 52}, {192, 68}, {184, 76}, {176, 68}};
        cairo_new_path(cr);
        curve(cr, drop);
        fillColourPreserve(cr, hex(0xbfe3f7));
        strokeInk(cr, 1.8);
    }
    if (f.gloom) {
        // Blue lines of dismay down the forehead.
        cairo_save(cr);
        cairo_new_path(cr);
        // The same ellipse as the head's outline; change both together. The outer lines start at y
        // 38, but the head's edge is at about 41 there, so the clip trims their tops.
        ellipse(cr, kHeadX, kHeadY, 72, 58);
        cairo_clip(cr);
        for (int i = -2; i <= 2; ++i) {
            line(cr, {{kHeadX + i * 12.0, kHeadY - 58}, {kHeadX + i * 12.0, kHeadY - 26}}, 2.6,
                 withAlpha(hex(0x6a7fc0), 0.8), false);
        }
        cairo_restore(cr);
    }
    if (f.tears) {
        for (int side : {-1, 1}) {
            // Starts 14 below the head's centre, overlapping the lower rim of the eye, so the tear
            // seems to well out of it.
            const Path tear = {{kHeadX + side * 30.0, kHeadY + 14},
                               {kHeadX + side * 36.0, kHeadY + 32},
                               {kHeadX + side * 30.0, kHeadY + 40},
                               {kHeadX + side * 24.0, kHeadY + 32}};
            cairo_new_path(cr);
            curve(cr, tear);
            fillColourPreserve(cr, hex(0xbfe3f7));
            strokeInk(cr, 1.6);
        }
    }
    if (f.vein) {
        const double vx = 170, vy = 52;
        for (int i = 0; i < 4; ++i) {
            // Four strokes along the diagonals, from 3 to 11 away from the centre, make a cross
            // with an open middle.
            const double a = i * M_PI / 2 + M_PI / 4;
            line(cr, {{vx + std::cos(a) * 3, vy + std::sin(a) * 3}, {vx + std::cos(a) * 11, vy + std::sin(a) * 11}},
                 3.0, hex(0xe0506a));
        }
    }
}

} // namespace

// Works from back to front: the head covers the bases of the ears, the features lie on the head,
// and the paws come after the mouth so that raised ones aren't hidden. The coordinates are fixed,
// so any other size or place has to come from the context's transform.
void drawCat(cairo_t* cr, Mood mood)
{
    const CatFace f = faceFor(mood);
    body(cr);
    for (int side : {-1, 1}) {
        ear(cr, side, f.earDroop);
    }
    head(cr);
    eyes(cr, f);
    mouth(cr, f);
    paws(cr, f.pawsUp);
    extras(cr, f);
}

// Numbers outside 1 to 9, zero and negative ones included, give the neutral mood. No number leads
// to Appalled, which has to be passed to drawCat directly.
Mood moodForExpression(int e)
{
    switch (e) {
    case 1: return Mood::Pleased;
    case 2: return Mood::Surprised;
    case 3: return Mood::Unimpressed;
    case 4: return Mood::Crying;
    case 5: return Mood::Delighted;
    case 6: return Mood::Cross;
    case 7: return Mood::Shy;
    case 8: return Mood::Wink;
    case 9: return Mood::Worried;
    default: return Mood::Neutral;
    }
}

} // namespace content::cat
