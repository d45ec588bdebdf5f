#pragma once
// Cards and icons: how an item is shown by itself. The icon is the whole item drawn into a
// 120x120 square (the picker's 240x120 cell and the shop's slots show it); the description card
// shows a separate drawing for the items of the card's picture list ("DID-hd.png": the item on a
// hanger, a wig stand, laid flat or on show), the whole item for items of several parts
// ("IDquan-hd.png") and the worn picture for the others, placed and scaled to fit the left part
// of the card. Any thread.
#include "content/gen/clothes/Render.h"
#include "content/gen/common/Placements.h"

namespace content::cards {

inline constexpr int kIconSize = 120;

// Where the card's item picture goes: the left part of the card, left of the description text
// (which starts at x 341) and clear of the card's edges (its top-right is at (622, 254)).
inline constexpr double kCardLeft = 44, kCardTop = 280, kCardRight = 326, kCardBottom = 690;
inline constexpr double kCardCentreX = (kCardLeft + kCardRight) / 2;
inline constexpr double kCardCentreY = (kCardTop + kCardBottom) / 2;
// Drawn pictures are never blown up more than this; worn pictures are scaled on the card, so
// their enlargement is kept smaller to stay sharp.
inline constexpr double kMaxDrawnScale = 2.0;
inline constexpr double kMaxWornScale = 1.6;

bool hasOwnCardPicture(const std::string& id); // the card's picture list
bool hangsFromBottom(const std::string& id);   // placed by the bottom-right corner

ink::Surface drawIcon(const ClothesItem& item, const render::WornArt& worn);

// The card picture of an item that has one of its own ("DID-hd.png") or several parts
// ("IDquan-hd.png"); drawn at the size the card shows it (scale 1).
ink::Surface drawOwnCardPicture(const ClothesItem& item, const render::WornArt& worn);
ink::Surface drawWholeItem(const ClothesItem& item, const render::WornArt& worn);

// The card's "desPosition" and "scale" for a picture of w x h shown at most `maxScale` times.
void placeOnCard(const std::string& id, int w, int h, double maxScale, ItemPlacement& placement);

} // namespace content::cards
