/*
 * Describes the game's screens as lists of placed pictures and text boxes, and computes where each
 * one lands in the 640x960 design. Small functions add the pieces of one screen to a Builder,
 * mostly from the game's own layout tables, so a change in those tables moves the pictures here
 * too. Screens that share a background call the same function and then add their own panel or
 * overlay on top. build() runs these functions once, and the lookups below hand out references to
 * the stored result. placedBox then turns a placement's anchor, scale and parent into a box in
 * screen points, and the Builder itself relies on it while a screen is still being put together.
 */
#include "content/gen/screens/Layout.h"

#include "content/gen/screens/Sizes.h"

#include "app/Placement.h"
#include "app/RoomLayout.h"
#include "bridge/AppWallLayout.h"
#include "diary/DiaryLayout.h"
#include "dressing/MainLayerLayout.h"
#include "dressing/OutfitRules.h"
#include "dressing/PickerLayout.h"
#include "tasks/AppraisalLayout.h"
#include "tasks/TaskDialogueLayout.h"
#include "tasks/TaskListLayout.h"
#include "wardrobe/ConfirmationDialogLayout.h"
#include "wardrobe/WardrobeLayout.h"

#include <cassert>
#include <string>

namespace content::screens {

using draw::Box;

namespace {

// Collects the placements of one screen in the order they are added, which is also the drawing
// order among equal z values. Methods that add an item return its index, and a child names its
// parent by that index, so the parent has to be added first. One Builder serves one screen.
class Builder {
public:
    explicit Builder(std::string name) { screen_.name = std::move(name); }

    // The index stays valid while the list grows, because items are only ever appended.
    int add(const Placement& p)
    {
        screen_.items.push_back(p);
        return int(screen_.items.size()) - 1;
    }
    int topLeft(const std::string& picture, double x, double y, Role role, int parent = -1)
    {
        return add({picture, x, y, 0, 1, role, 1, 1, parent});
    }
    // With anchor (1, 1) the point is the picture's right edge: 120 points wide at x 246 covers
    // 126 to 246.
    int topRight(const std::string& picture, double x, double y, Role role, int parent = -1)
    {
        return add({picture, x, y, 1, 1, role, 1, 1, parent});
    }
    int centre(const std::string& picture, double x, double y, Role role, int parent = -1)
    {
        return add({picture, x, y, 0.5, 0.5, role, 1, 1, parent});
    }
    // The size is given here because no picture stands behind a text box. pictureBounds takes a
    // non-zero w and h first, so `what` is never looked up in the size table.
    int text(const std::string& what, double x, double y, double ax, double ay, double w, double h, int parent = -1)
    {
        Placement p{what, x, y, ax, ay, Role::TextBox, 1, 1, parent};
        p.w = w;
        p.h = h;
        return add(p);
    }
    int figure(const std::string& picture, double x, double y, double ax, double ay, double w, double h)
    {
        Placement p{picture, x, y, ax, ay, Role::Figure};
        p.w = w;
        p.h = h;
        return add(p);
    }
    // A row of the game's own layout tables, placed where the game places it.
    int row(const ::Placement::Picture& r, Role role, int parent = -1)
    {
        // Only the height is stretched; the width keeps scale 1. The values follow the field order
        // of Placement, so a field inserted before `parent` would shift them.
        Placement p{r.picture, r.x,        r.y,   ::Placement::anchorX(r.anchor), ::Placement::anchorY(r.anchor), role,
                    1,         r.stretchY, parent};
        // z comes after the fields filled above, so it is set by hand. Without this the game's
        // order for the row would be lost and it would count as 0.
        p.z = r.z;
        return add(p);
    }
    // A button is placed by its normal picture, directly on the screen, with z left at 0 and no
    // extra scale.
    int row(const ::Placement::Button& r, Role role = Role::Button)
    {
        return add({r.normal, r.x, r.y, ::Placement::anchorX(r.anchor), ::Placement::anchorY(r.anchor), role});
    }
    // A row whose z-order ranks it among the children of a node of its screen (the wardrobe's
    // mask, the task list's icons), which does not compare with the screen's own: drawn in the
    // order of the list.
    int inOrder(const ::Placement::Picture& r, Role role, int parent = -1)
    {
        const int at = row(r, role, parent);
        // Clears the z that row() has just copied from the table, so only the place in the list
        // decides.
        z(0);
        return at;
    }
    // A text box in a placed picture, at the design point (x, y) of the screen.
    int textIn(int parent, const std::string& what, double x, double y, ::Placement::Anchor anchor, double w, double h)
    {
        // Turns a screen point into an offset from the parent's top-left corner, which placedBox
        // adds back later. With a parent at x 84, a label at x 174 is stored as 90 and lands at 84
        // + 90 = 174. This holds for a parent at scale 1, since placedBox multiplies the offset by
        // the parent's scale. Use text() with a parent when the table already gives coordinates
        // inside the picture.
        const Box box = placedBox(screen_, std::size_t(parent));
        return text(what, x - box.x, y - box.y, ::Placement::anchorX(anchor), ::Placement::anchorY(anchor), w, h,
                    parent);
    }
    // The reference points into the growing list, so read what is needed from it before adding
    // another item.
    const Placement& item(int index) const { return screen_.items.at(std::size_t(index)); }
    // Sets the z-order of the placement just added.
    void z(int order) { screen_.items.back().z = order; }
    // Moves the finished screen out and leaves the Builder spent; nothing should be added
    // afterwards.
    ScreenLayout done() { return std::move(screen_); }

private:
    ScreenLayout screen_;
};

// The label text sizes below are the room a label of that font size and its longest usual
// text needs ("23:59" at size 35, "21/21" at 28, "500000" at 34, "非卖品" at 26).

// The clock: top-right corner at (W - 8, 5 above the top), over everything.
void clock(Builder& b)
{
    // Anchored by its top-right corner, so the box runs from x 536 to 632 and from y -5 to 35.
    b.text("clock 23:59", 632, -5, 1, 1, 96, 40);
    // z() acts on the last item added, so it has to follow the text directly.
    b.z(255);
}

// The room, the time bar and the clock, with the two marks that some screens leave out. It goes
// first on a screen, because the backdrop would otherwise be listed after the pictures it should
// lie behind.
void topBar(Builder& b, bool flower, bool taskTag)
{
    b.row(RoomLayout::kBackground, Role::Backdrop);
    b.row(RoomLayout::kTimeBar, Role::Frame);
    if (flower)
        b.row(RoomLayout::kFlower, Role::Badge);
    if (taskTag)
        b.row(RoomLayout::kTaskIndicator, Role::Badge);
    clock(b);
}

void backButton(Builder& b)
{
    b.row(RoomLayout::kBackButton);
}

// With `buttons` false it stops after the girl, so that the picker screens can add their own panel
// where the buttons would be.
void mainScreen(Builder& b, bool buttons)
{
    using namespace MainLayerLayout;
    topBar(b, true, true);
    // The girl in her first outfit (hair 1055, the base T-shirt); she steps aside while the
    // picker is open (when the buttons are hidden). Her clothes hang by their top-right corners.
    const double dx = buttons ? 0 : kGirlAsideX;
    // The order of these four figures matters: the first hair picture lies behind the body, and
    // the second, at the same point, comes after the body and the T-shirt and so covers them. All
    // four take the same dx, or the clothes would part from the girl when she steps aside.
    b.figure("1055-2-hd.png", 386 + dx, 94, 1, 1, 280, 420);
    b.figure("D_lanlan-hd.png", 121 + dx, 121, 0, 1, 270, 830);
    b.figure("jichuchangT-hd.png", 338 + dx, 242, 1, 1, 200, 180);
    b.figure("1055-1-hd.png", 386 + dx, 94, 1, 1, 280, 300);
    if (!buttons)
        return;
    b.row(kButtonFrame, Role::Frame);
    for (const ::Placement::Button& button : kFramedButtons) {
        const int at = b.row(button);
        // The names are compared as text, through string_view. The badge needs the index of this
        // button as its parent, so it is added inside the loop.
        if (std::string_view(button.normal) == kFriendsButton.normal) {
            // The badge is centred on the friends button in the game's axis (y up).
            const Box picture = pictureBounds(b.item(at));
            // kFriendsBadgeX and kFriendsBadgeY are fractions of the button's size. The closing
            // `true` sets fromBottom, so placedBox flips y: a fraction of 0.75 on a button 100
            // high gives 75 from the bottom, which is 25 below its top.
            b.add({kFriendsBadgePicture, kFriendsBadgeX * picture.w, kFriendsBadgeY * picture.h, 0.5, 0.5, Role::Badge,
                   kFriendsBadgeScale, kFriendsBadgeScale, at, true});
        }
    }
    b.row(kOptionsButton);
    b.row(kChangeClothesButton);
    b.row(kNewClothesIndicator, Role::Badge);
    b.row(kMusicOnButton);
    b.row(kHelpButton);
    b.row(kCameraButton);
}

// The wardrobe's rows in the mask land as design points do: the mask hangs from the screen's
// top-left corner with the layout scales.
void wardrobeBase(Builder& b)
{
    b.row(WardrobeLayout::kMask, Role::Backdrop);
    // The rack, and the other mask rows added with inOrder, rely on being added from back to
    // front.
    b.inOrder(WardrobeLayout::kRack, Role::Frame);
}

void coinBar(Builder& b)
{
    using namespace WardrobeLayout;
    const int bar = b.inOrder(kCoinBar, Role::Frame);
    b.textIn(bar, "coins 500000", kCoinLabel.x, kCoinLabel.y, kCoinLabel.anchor, 130, 36);
    backButton(b);
}

// The hanger at rest in the grid's `row` and `column`.
void hanger(Builder& b, int row, int column)
{
    using namespace WardrobeLayout;
    // Columns choose x and rows choose y, so the two indexes must not be swapped.
    b.topLeft(kHangerPicture, kHangerX[std::size_t(column)], kHangerY[std::size_t(row)], Role::Button);
}

// One full page of clothes. The description card and the wardrobe questions are built over it, so
// a change here shows on those screens too.
void wardrobePage(Builder& b)
{
    using namespace WardrobeLayout;
    topBar(b, false, false);
    const int plate = b.row(Page::kPagePlate, Role::Frame);
    // The label's row is already in the plate's own coordinates, so it goes in with text() and a
    // parent, unlike the coin label, which needs textIn.
    b.text("page 21/21", Page::kPageLabel.x, Page::kPageLabel.y, ::Placement::anchorX(Page::kPageLabel.anchor),
           ::Placement::anchorY(Page::kPageLabel.anchor), 76, 32, plate);
    b.z(Page::kPageLabel.z);
    wardrobeBase(b);
    for (int row = 0; row < Page::kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            hanger(b, row, col);
    b.inOrder(kHook, Role::Badge);
    b.inOrder(Page::kPricePlate, Role::Badge);
    for (std::size_t row = 0; row < Page::kRows; ++row)
        for (std::size_t col = 0; col < kColumns; ++col) {
            b.figure("icon", Page::kIconX[col], Page::kIconY[row], 1, 1, 120, 120);
            // Marks a spread of cells as unknown, so that the page shows icons with and without
            // the mark. Cells whose row and column add up to 1 or 4 get it; sums of 0, 2 and 3 do
            // not. The mark uses the icon's point and anchor, so their top-right corners meet.
            if ((row + col) % 3 == 1)
                b.topRight(Page::kQuestionMark, Page::kIconX[col], Page::kIconY[row], Role::Badge);
            // The price label (size 26): its letters are about 24 points high.
            b.text("price 非卖品", Page::kPriceX[col], Page::kPriceY[row], 0.5, 0.5, 100, 24);
        }
    coinBar(b);
}

// A dialog's panel over its screen, and the dialogs' buttons when it asks a question.
void questionOver(Builder& b, const ::Placement::Picture& panel, bool buttons)
{
    // The buttons are placed on the screen and not in the panel, so moving the panel's row does
    // not carry them along.
    b.row(panel, Role::Panel);
    if (buttons) {
        b.row(ConfirmationDialogLayout::kNoButton);
        b.row(ConfirmationDialogLayout::kYesButton);
    }
}

// The task list with one icon in each slot, each showing a different task state. The task list
// help reuses it under its overlay.
void taskList(Builder& b)
{
    using namespace TaskListLayout;
    b.row(RoomLayout::kBackground, Role::Backdrop);
    b.row(RoomLayout::kTimeBar, Role::Frame);
    clock(b);
    b.row(kMask, Role::Backdrop);
    b.row(kFrame, Role::Frame);
    const int plate = b.row(kPagePlate, Role::Frame);
    b.text("page 21/21", kPageLabelX, kPageLabelY, 0.5, 0.5, 76, 32, plate);
    b.z(kPageLabelZ);
    b.figure(kHeroine.picture, kHeroine.x, kHeroine.y, ::Placement::anchorX(kHeroine.anchor),
             ::Placement::anchorY(kHeroine.anchor), 170, 200);
    for (std::size_t i = 0; i < kIconSlots.size(); ++i) {
        const int icon = b.row(kIconSlots[i], Role::Button);
        // The badges of the five states a task shows, one on each icon.
        const char* ranks[] = {"R_rank02-hd.png", "R_rank01-hd.png", "", "R_rank03-hd.png", ""};
        // An empty string means no badge in that slot: slot 0 has only a rank, slot 2 only a
        // state, slots 1 and 3 have both, and slot 4 has neither and gets the lock. Both arrays
        // have five entries and are indexed by slot, so kIconSlots may not grow past five without
        // them.
        const char* states[] = {"", "R_renwuzhong-hd.png", "R_pingjiazhong-hd.png", "R_yipingjia-hd.png", ""};
        if (*ranks[i])
            b.topLeft(ranks[i], kRankBadgeX, kRankBadgeY, Role::Badge, icon);
        if (*states[i])
            b.topLeft(states[i], kStateBadgeX, kStateBadgeY, Role::Badge, icon);
        if (i == 4) {
            // Anchor (0, 0) together with fromBottom puts the lock's bottom edge kLockAboveBottom
            // points above the icon's bottom edge, whatever the icon's height.
            Placement lock{"R_renwu_locked-hd.png", kLockX, kLockAboveBottom, 0, 0, Role::Badge, 1, 1, icon, true};
            b.add(lock);
        }
    }
    backButton(b);
}

// Both the accept and the complete button are placed, so one screen covers the two states of a
// task. The accept, submit and hint panels are laid over it.
void dialogue(Builder& b)
{
    using namespace TaskDialogueLayout;
    topBar(b, true, true);
    b.row(kMask, Role::Backdrop);
    const int box = b.row(kDialogueBox, Role::Frame);
    for (const ::Placement::Picture& portrait : {kSpeakerPortrait, kHeroinePortrait})
        b.figure(portrait.picture, portrait.x, portrait.y, ::Placement::anchorX(portrait.anchor),
                 ::Placement::anchorY(portrait.anchor), 240, 300);
    // The two labels, in the dialogue box's picture.
    b.textIn(box, "heroine's line", kHeroineText.x, kHeroineText.y, ::Placement::Anchor::TopLeft, kHeroineText.width,
             kHeroineText.height);
    b.textIn(box, "speaker's line", kSpeakerText.x, kSpeakerText.y, ::Placement::Anchor::TopLeft, kSpeakerText.width,
             kSpeakerText.height);
    backButton(b);
    b.row(kAcceptButton);
    b.row(kCompleteButton);
}

// With `award` the same screen also gets the coin frame, the amount and two item icons. They are
// added last so that they come after the figure and the rank badge.
void appraisal(Builder& b, bool award)
{
    b.row(RoomLayout::kBackground, Role::Backdrop);
    b.row(RoomLayout::kTimeBar, Role::Frame);
    b.row(RoomLayout::kFlower, Role::Badge);
    clock(b);
    using namespace AppraisalLayout;
    // The panel is 960 high, so its coordinates are the design's.
    const int panel = b.row(kPanel, Role::Backdrop);
    b.row(kFrame, Role::Frame);
    b.row(kShareButton);
    const int bubble = b.row(kBubble, Role::Frame);
    b.figure(kCat.picture, kCat.x, kCat.y, ::Placement::anchorX(kCat.anchor), ::Placement::anchorY(kCat.anchor), 220,
             224);
    b.textIn(bubble, "remark", kRemark.x, kRemark.y, ::Placement::Anchor::TopLeft, kRemark.width, kRemark.height);
    b.row(kBonusBadge, Role::Badge);
    // The small figure: the body at its design point (x, ph - y) in a container at the figure's
    // point, scaled.
    const double scale = double(kFigureScale);
    const OutfitRules::DesignPoint body = OutfitRules::kBodyAt;
    const double panelHeight = pictureBounds(b.item(panel)).h;
    // body.y counts down from the panel's top, so panelHeight - body.y is the height above the
    // panel's bottom. It is scaled and taken away from kFigureY because y grows downwards here.
    // With a scale of 0.5, a panel 960 high and body.y at 100, the figure's top would lie 0.5 *
    // 860 = 430 points above kFigureY.
    Placement girl{OutfitRules::kBodyPicture,
                   kFigureX + scale * body.x,
                   kFigureY - scale * (panelHeight - body.y),
                   0,
                   1,
                   Role::Figure,
                   scale,
                   scale};
    // The body's full size, the same as on the main screen; placedBox applies the scale to it, so
    // it must not be scaled here as well.
    girl.w = 270;
    girl.h = 830;
    b.add(girl);
    b.topRight("P_huizhang03-hd.png", kRankBadgeX, kRankBadgeY, Role::Badge);
    if (award) {
        const int frame = b.row(kCoinFrame, Role::Panel);
        b.row(kCoin, Role::Badge);
        b.textIn(frame, "coins 500000", kCoinsX, kCoinsY, ::Placement::Anchor::Centre, 100, 30);
        for (const float x : kTwoItemsX)
            b.figure("icon", x, kItemsY, 1, 1, 120, 120);
    }
}

void diary(Builder& b, bool award)
{
    b.row(RoomLayout::kBackground, Role::Backdrop);
    b.row(RoomLayout::kTimeBar, Role::Frame);
    clock(b);
    using namespace DiaryLayout;
    b.row(kMask, Role::Backdrop);
    b.row(kDiaryPage, Role::Frame);
    const int plate = b.row(kPagePlate, Role::Frame);
    b.text("page 6/6", kPageLabel.x, kPageLabel.y, ::Placement::anchorX(kPageLabel.anchor),
           ::Placement::anchorY(kPageLabel.anchor), 76, 32, plate);
    b.z(kLabelZ);
    // Award pictures of the larger kinds, to see that each fits its row's badge.
    const char* awards[] = {"dajinbi-hd.png", "xiaojinbi-hd.png", "zhongyifu-hd.png", "dayifu-hd.png"};
    // `awards` has four entries and is read by row, so kRows must stay at four or fewer.
    for (std::size_t r = 0; r < kRows; ++r) {
        const int entry = b.row(kEntryPictures[r], Role::Frame);
        b.row(kBarFrames[r], Role::Badge);
        b.row(kBarFills[r], Role::Badge);
        // Every second row, starting with the first, gets the marker, so rows with and without it
        // can be compared.
        if (r % 2 == 0)
            b.row(kNewMarkers[r], Role::Badge);
        // Works on a copy of the table's row and changes just the picture, so the position, anchor
        // and z remain those of the game.
        Picture award = kAwardPictures[r];
        award.picture = awards[r];
        b.row(award, Role::Badge);
        // The progress numbers, in the entry's picture.
        const Text& progress = kProgressLabels[r];
        b.textIn(entry, "progress 25/25", progress.x, progress.y, progress.anchor, 40, 16);
        b.row(kAwardBadges[r]);
    }
    backButton(b);
    // Added after the page and the back button, since inOrder leaves the panel's place to the
    // list.
    if (award) {
        b.inOrder(kAwardPanel, Role::Panel);
        for (const Picture& icon : kAwardIcons)
            b.figure("icon", icon.x, icon.y, ::Placement::anchorX(icon.anchor), ::Placement::anchorY(icon.anchor), 120,
                     120);
    }
}

// Each block has its own Builder, so no placement or index leaks from one screen to the next. The
// names are the keys that screenLayout searches for, and the first match wins, so they need to be
// unique. The title screen comes first, which also makes it the fallback of a failed lookup.
std::vector<ScreenLayout> build()
{
    std::vector<ScreenLayout> all;
    {
        Builder b("title");
        b.centre("B_biaotijiemian-hd.jpg", 320, 480, Role::Backdrop);
        b.centre("B_biaotixingxing-hd.png", 280, 740, Role::Badge);
        all.push_back(b.done());
    }
    {
        Builder b("main");
        mainScreen(b, true);
        all.push_back(b.done());
    }
    {
        Builder b("picker menu");
        mainScreen(b, false);
        b.row(PickerLayout::kPanel, Role::Frame);
        // Buttons and badges are paired by index, so kBadges needs an entry for each category
        // button.
        for (std::size_t i = 0; i < PickerLayout::kCategoryButtons.size(); ++i) {
            b.row(PickerLayout::kCategoryButtons[i]);
            b.row(PickerLayout::kBadges[i], Role::Badge);
        }
        b.row(PickerLayout::kCloseButton);
        all.push_back(b.done());
    }
    {
        Builder b("picker list");
        mainScreen(b, false);
        b.row(PickerLayout::kPanel, Role::Frame);
        // Rows of the list's height from the list's top (design 40), centred across it at the
        // right edge.
        const double column = 640 - PickerLayout::kTableWidth / 2;
        // The icons are placed by their centres: 100 is the list's top at 40 plus half of a 120
        // point icon, so the first one spans y 40 to 160. The column lies half a table width in
        // from the right edge; a table 140 wide would put it at 640 - 70 = 570.
        for (int k = 0; k < 7; ++k)
            b.figure("icon", column, 100 + PickerLayout::kCellHeight * k, 0.5, 0.5, 120, 120);
        // Sits on the second row, k = 1, to show a worn item in the middle of the list.
        b.centre(PickerLayout::kWornMark, column, 100 + PickerLayout::kCellHeight, Role::Badge);
        all.push_back(b.done());
    }
    {
        using namespace WardrobeLayout;
        Builder b("wardrobe menu");
        topBar(b, true, true);
        wardrobeBase(b);
        for (std::size_t k = 0; k < Menu::kCategoryPictures.size(); ++k) {
            // Fills the grid row by row: with three columns, k = 4 falls in row 1, column 1.
            const std::size_t row = k / kColumns, col = k % kColumns;
            hanger(b, int(row), int(col));
            b.topRight(Menu::kCategoryPictures[k], Menu::kPictureX[col], Menu::kPictureY[row], Role::Badge);
        }
        b.inOrder(kHook, Role::Badge);
        b.figure(Menu::kSister.picture, Menu::kSister.x, Menu::kSister.y, ::Placement::anchorX(Menu::kSister.anchor),
                 ::Placement::anchorY(Menu::kSister.anchor), 300, 346);
        b.z(Menu::kSister.z);
        coinBar(b);
        all.push_back(b.done());
    }
    {
        Builder b("wardrobe page");
        wardrobePage(b);
        all.push_back(b.done());
    }
    {
        Builder b("description card");
        wardrobePage(b);
        using namespace WardrobeLayout::Card;
        const int card = b.row(kCard, Role::Panel);
        b.figure("D1029-hd.png", 300, 300, 1, 1, 240, 380); // a card picture, placed roughly
        // The card's text positions are screen points, so textIn converts them to offsets in the
        // card.
        b.textIn(card, "description", kDescriptionX, kDescriptionY, ::Placement::Anchor::TopLeft, kDescriptionWidth,
                 kDescriptionHeight);
        b.textIn(card, "status 已拥有", kStatus.x, kStatus.y, kStatus.anchor, 100, 30);
        all.push_back(b.done());
    }
    using ConfirmationDialogLayout::panelOf;
    // One entry for each screen that is a panel over another screen. `buttons` adds the yes and no
    // buttons, and `overDialogue` picks the dialogue as the background instead of the wardrobe
    // page. The hint is already a full row, while panelOf makes one from a picture name.
    const struct {
        const char* name;
        ::Placement::Picture panel;
        bool buttons;
        bool overDialogue;
    } questions[] = {
        {"purchase", panelOf(ConfirmationDialogLayout::kPurchasePanel), true, false},
        {"shortfall", panelOf(ConfirmationDialogLayout::kShortfallPanel), true, false},
        {"not for sale", panelOf(ConfirmationDialogLayout::kNotForSalePanel), false, false},
        {"accept", panelOf(ConfirmationDialogLayout::kAcceptPanel), true, true},
        {"submit", panelOf(ConfirmationDialogLayout::kSubmitPanel), true, true},
        {"hint", TaskDialogueLayout::kHint, false, true},
    };
    for (const auto& q : questions) {
        Builder b(q.name);
        if (q.overDialogue)
            dialogue(b);
        else
            wardrobePage(b);
        questionOver(b, q.panel, q.buttons);
        all.push_back(b.done());
    }
    {
        Builder b("task list");
        taskList(b);
        all.push_back(b.done());
    }
    {
        Builder b("dialogue");
        dialogue(b);
        all.push_back(b.done());
    }
    {
        Builder b("appraisal");
        appraisal(b, false);
        all.push_back(b.done());
    }
    {
        Builder b("appraisal award");
        appraisal(b, true);
        all.push_back(b.done());
    }
    {
        Builder b("diary");
        diary(b, false);
        all.push_back(b.done());
    }
    {
        Builder b("diary award");
        diary(b, true);
        all.push_back(b.done());
    }
    {
        Builder b("new achievement");
        mainScreen(b, true);
        b.row(DiaryLayout::kNewAchievement, Role::Panel);
        all.push_back(b.done());
    }
    {
        Builder b("offer wall");
        mainScreen(b, true);
        b.row(AppWallLayout::kMask, Role::Backdrop);
        b.row(AppWallLayout::kFrame, Role::Frame);
        backButton(b);
        // The four boxes the panel shows (the fifth row never shows), each with its caption: four
        // characters at size 24 shown 1.5 times.
        for (std::size_t i = 0; i < 4; ++i) {
            // The type is written with its namespace because plain Box means draw::Box here.
            const AppWallLayout::Box& box = AppWallLayout::kBoxes[i];
            b.add({AppWallLayout::kBoxPicture, box.x, box.y, 0.5, 0.5, Role::Button, AppWallLayout::kBoxScale,
                   AppWallLayout::kBoxScale});
            // The caption is placed on the screen and not in the box, so kBoxScale does not touch
            // it and its size has to be the shown one: four characters of 24 * 1.5 = 36 points
            // take 144 of the 150.
            b.text("礼包", box.x, box.y + AppWallLayout::kCaptionBelowBox, 0.5, 0.5, 150, 40);
        }
        all.push_back(b.done());
    }
    const struct {
        const char* name;
        const char* overlay;
    } helps[] = {
        {"main help", "zhujiemianshuoming-hd.png"},
        {"task list help", "renwujiemianxuanxiangshuoming-hd.png"},
        {"dialogue help", "renwuduihuajiemianshuoming-hd.png"},
    };
    for (const auto& h : helps) {
        Builder b(h.name);
        // Both names are char pointers, so one side is made a string to compare the text and not
        // the addresses. Any name not tested here gets the dialogue as its background, so a new
        // help screen over another one needs a branch of its own.
        if (h.name == std::string("main help"))
            mainScreen(b, true);
        else if (h.name == std::string("task list help"))
            taskList(b);
        else
            dialogue(b);
        // Added last to cover the screen's pictures, but with z 0, so the clock at 255 still comes
        // above it.
        b.topLeft(h.overlay, 0, 0, Role::Backdrop);
        all.push_back(b.done());
    }
    return all;
}

} // namespace

// Built on the first call and kept until the program ends, so references to the screens and their
// items stay valid and callers may hold on to them.
const std::vector<ScreenLayout>& screenLayouts()
{
    static const std::vector<ScreenLayout> layouts = build();
    return layouts;
}

const ScreenLayout& screenLayout(std::string_view name)
{
    for (const ScreenLayout& s : screenLayouts())
        if (s.name == name)
            return s;
    assert(false && "no screen of that name in the layout; probably a misspelt screen name");
    // Reached where asserts are compiled out: a wrong name then yields the title screen.
    return screenLayouts().front();
}

Box pictureBounds(const Placement& p)
{
    // A placement's own size wins, but only when both sides are above zero; otherwise the size
    // table decides.
    if (p.w > 0 && p.h > 0)
        return {0, 0, p.w, p.h};
    const auto size = pictureSize(p.picture);
    assert(size && "a placed picture without a size; add it to the size table or give the placement one");
    // Without asserts an unknown picture becomes an empty box, so it takes up no room.
    return size ? Box{0, 0, double(size->width), double(size->height)} : Box{};
}

// Works from the placement's unscaled size, then moves and scales the result by its parent, which
// it places first by calling itself. Parents are added before their children, so the calls end at
// an item placed on the screen. The parents in these layouts all sit directly on the screen, which
// is why the scale of the direct parent is enough.
Box placedBox(const ScreenLayout& screen, std::size_t index)
{
    const Placement& p = screen.items.at(index);
    const Box size = pictureBounds(p);
    const double w = size.w * p.sx, h = size.h * p.sy;
    double originX = 0, originY = 0, scaleX = 1, scaleY = 1, parentH = 0;
    if (p.parent >= 0) {
        const Box parent = placedBox(screen, std::size_t(p.parent));
        const Placement& pp = screen.items.at(std::size_t(p.parent));
        originX = parent.x;
        originY = parent.y;
        scaleX = pp.sx;
        scaleY = pp.sy;
        parentH = pictureBounds(pp).h;
    }
    // From here on y counts down from the parent's top. With no parent parentH is 0, so fromBottom
    // makes sense only for a child.
    const double y = p.fromBottom ? parentH - p.y : p.y;
    // The anchor's y counts up from the bottom, as the game's does.
    const double left = p.x - p.ax * w, top = y - (1 - p.ay) * h;
    // A 120x120 icon anchored (1, 1) at (246, 388) gets left 246 - 120 = 126 and top 388 - 0 =
    // 388; anchored (0.5, 0.5) at the same point it would start at (186, 328). The parent's scale
    // applies to the offset and the size alike, so a child keeps its place in an enlarged picture.
    return {originX + left * scaleX, originY + top * scaleY, w * scaleX, h * scaleY};
}

// Text boxes match by their text as well, since it is kept in the same field. For a picture placed
// many times, such as the hanger, this gives the one added first, in row 0 and column 0; use the
// index version for the others.
Box placedBox(const ScreenLayout& screen, std::string_view picture)
{
    for (std::size_t i = 0; i < screen.items.size(); ++i)
        if (screen.items[i].picture == picture)
            return placedBox(screen, i);
    assert(false && "the picture is not placed on that screen");
    // Where asserts are compiled out, a picture that is not found gives an empty box.
    return {};
}

} // namespace content::screens
