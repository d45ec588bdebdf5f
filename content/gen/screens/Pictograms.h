#pragma once
// Pictograms: the small drawings on buttons, badges and notes (a scroll for the tasks, a
// hanger for the wardrobe, a book for the diary, a garment for each clothes category, ...), in
// the game's style: pastel fills with the ink outline. Each is drawn in a 100x100 space fitted
// to the box it is given (centred, keeping its proportions); outlines stay 3 pixels wide
// whatever the box's size.
#include "content/gen/common/Draw.h"

namespace content::screens {

enum class Pictogram {
    None,
    Scroll,  // tasks
    Hanger,  // wardrobe
    Book,    // diary
    Dress,   // change clothes; the dress category
    Gear,    // options
    Note,    // music on
    NoteOff, // music off
    Camera,
    Question, // help
    BackArrow,
    Check, // accept; appraised
    Cross, // no
    Ring,  // yes
    Star,
    Coins,
    Gift,
    Share,
    Heart,
    Friends,
    Lock,
    Hourglass, // being appraised
    Flag,      // in progress
    Clipboard, // submit
    Hair,
    Coat,
    Top,
    Bottom,
    Socks,
    Shoes,
    Accessory,
    Hand, // tap here
};

void drawPictogram(cairo_t* cr, Pictogram pictogram, const draw::Box& box);

// The pictogram of a clothes category by its tag (1 hair ... 8 accessories).
Pictogram categoryPictogram(int tag);

} // namespace content::screens
