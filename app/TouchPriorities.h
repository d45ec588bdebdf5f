#pragma once
// The touch priorities of the game, in one place. A lower number is served first; a handler
// that claims a touch and swallows hides it from every handler served after it. That is how a
// dialog, a card or an overlay added over a screen becomes modal without the screen knowing.
namespace TouchPriority {

// The engine's default for menus: buttons are served before the screens that hold them.
inline constexpr int kMenu = -128;
// Full screens that hit-test their own buttons and swallow every touch, so their own menus never
// see one; also the not-for-sale notice and the new-achievement pop-up.
inline constexpr int kScreen = -129;
// The wardrobe page's back button: served before the screen, so it still works under the
// not-for-sale notice (which sits at kScreen).
inline constexpr int kWardrobeBackMenu = -131;
// Help overlays: ahead of every menu, so a tap on a button under an overlay only closes it.
inline constexpr int kHelpOverlay = -131;
// The item description card and the offer-wall panel; the panel's menu is served before it.
inline constexpr int kCard = -158;
inline constexpr int kOfferWall = -158;
inline constexpr int kOfferWallMenu = -159;
// The purchase confirmation and its buttons.
inline constexpr int kPurchaseDialog = -177;
inline constexpr int kPurchaseDialogMenu = -178;
// The coin shortfall dialog and its buttons: above everything else, since it can open the
// offer-wall panel over the page.
inline constexpr int kShortfallDialog = -228;
inline constexpr int kShortfallDialogMenu = -229;
// Lists inside screens (the clothes picker's table) take touches without swallowing them.
inline constexpr int kTable = 0;

} // namespace TouchPriority
