/*
 * Builds, screen by screen, a list of where pictures, labels and figures sit on the 640x960
 * design, and works out the box that any of them covers. Small functions add the parts that
 * screens share to a Builder, build() combines them into named layouts, and screenLayouts() keeps
 * the result for the whole run. placedBox() then turns a placement's anchor, scale and parent into
 * a box in design points. Positions count down from the top, but anchors count up from the bottom,
 * so an anchor y of 1 means the top edge.
 */
#include "content/gen/screens/Layout.h"

#include "content/gen/screens/Sizes.h"

#include "app/Placement.h"
#include "app/RoomLayout.h"
#include "bridge/AppWallLayout.h"
#include "dressing/MainLayerLayout.h"
#include "dressing/PickerLayout.h"

#include <cassert>
#include <string>

namespace content::screens {

using draw::Box;

namespace {

// Collects the placements of one screen. Items are only appended, so the index that an add returns
// stays valid and can be passed as `parent` to later items, whose coordinates then count from that
// parent's top-left corner.
class Builder {
public:
    explicit Builder(std::string name) { screen_.name = std::move(name); }

    int add(const Placement& p)
    {
        screen_.items.push_back(p);
        return int(screen_.items.size()) - 1;
    }
    int topLeft(const std::string& picture, double x, double y, Role role, int parent = -1)
    {
        // The order of the values is picture, x, y, anchor x, anchor y, role, scale x, scale y,
        // parent. Anchor (0, 1) is the top-left corner.
        return add({picture, x, y, 0, 1, role, 1, 1, parent});
    }
    int topRight(const std::string& picture, double x, double y, Role role, int parent = -1)
    {
        return add({picture, x, y, 1, 1, role, 1, 1, parent});
    }
    int centre(const std::string& picture, double x, double y, Role role, int parent = -1)
    {
        return add({picture, x, y, 0.5, 0.5, role, 1, 1, parent});
    }
    // `what` is a description, not an asset, so the size has to be given here: pictureBounds()
    // uses it instead of looking the name up in the size table.
    int text(const std::string& what, double x, double y, double ax, double ay, double w, double h, int parent = -1)
    {
        Placement p{what, x, y, ax, ay, Role::TextBox, 1, 1, parent};
        p.w = w;
        p.h = h;
        return add(p);
    }
    // Like text(), carries its own size, so the size table is not asked for the picture.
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
        // The leading :: picks the game's own Placement; without it the name would mean this
        // namespace's struct. The row's vertical stretch becomes the y scale, while the x scale
        // stays 1.
        Placement p{r.picture, r.x,        r.y,   ::Placement::anchorX(r.anchor), ::Placement::anchorY(r.anchor), role,
                    1,         r.stretchY, parent};
        p.z = r.z;
        return add(p);
    }
    int row(const ::Placement::Button& r, Role role = Role::Button)
    {
        return add({r.normal, r.x, r.y, ::Placement::anchorX(r.anchor), ::Placement::anchorY(r.anchor), role});
    }
    // The reference is good only until the next add, which may move the items to new storage.
    const Placement& item(int index) const { return screen_.items.at(std::size_t(index)); }
    // Sets the z-order of the placement just added.
    void z(int order) { screen_.items.back().z = order; }
    // Moves the screen out and leaves the builder without its items, so this must be the last call
    // on it.
    ScreenLayout done() { return std::move(screen_); }

private:
    ScreenLayout screen_;
};

// The label text sizes below are the room a label of that font size and its longest usual
// text needs ("23:59" at size 35, "21/21" at 28, "500000" at 34, "非卖品" at 26).

// The clock: top-right corner at (W - 8, 5 above the top), over everything.
void clock(Builder& b)
{
    // Anchored by its top-right corner, the label covers x 536 to 632 and y -5 to 35.
    b.text("clock 23:59", 632, -5, 1, 1, 96, 40);
    b.z(255);
}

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

// With `buttons` false this gives just the bars and the girl moved aside, the base of the two
// picker screens. With true it adds the frame, the buttons and their badges.
void mainScreen(Builder& b, bool buttons)
{
    using namespace MainLayerLayout;
    topBar(b, true, true);
    // The girl in her first outfit (hair 1055, the base T-shirt); she steps aside while the
    // picker is open (when the buttons are hidden). Her clothes hang by their top-right corners.
    const double dx = buttons ? 0 : kGirlAsideX;
    // The hair is two pictures hung from the same corner, one listed before the body and the other
    // after the shirt, so that the girl stands between them. `dx` is added to all four figures to
    // keep them together.
    b.figure("1055-2-hd.png", 386 + dx, 94, 1, 1, 280, 420);
    b.figure("D_lanlan-hd.png", 121 + dx, 121, 0, 1, 270, 830);
    b.figure("jichuchangT-hd.png", 338 + dx, 242, 1, 1, 200, 180);
    b.figure("1055-1-hd.png", 386 + dx, 94, 1, 1, 280, 300);
    if (!buttons)
        return;
    b.row(kButtonFrame, Role::Frame);
    for (const ::Placement::Button& button : kFramedButtons) {
        const int at = b.row(button);
        // Going through string_view compares the letters; two plain char pointers would compare
        // addresses.
        if (std::string_view(button.normal) == kFriendsButton.normal) {
            // The badge is centred on the friends button in the game's axis (y up).
            const Box picture = pictureBounds(b.item(at));
            // The badge's position is a fraction of the button picture's size, measured up from
            // its bottom edge, hence the final `true`. Its parent is the button, so it follows if
            // the button is moved.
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

void wardrobeBase(Builder& b)
{
    b.topLeft("W_zhezhao-hd.png", 0, 0, Role::Backdrop);
    b.topLeft("W_guagoujia-hd.png", 9, 64, Role::Frame);
}

void coinBar(Builder& b)
{
    const int bar = b.topLeft("W_dajiagelan-hd.png", 363, 862, Role::Frame);
    // The subtractions turn design coordinates into the bar's own: (453, 888) on the screen is
    // (90, 26) from the bar's corner at (363, 862). If the bar moves, these numbers must be
    // changed with it or the label stays at the old offset.
    b.text("coins 500000", 453 - 363, 888 - 862, 0, 1, 130, 36, bar);
    backButton(b);
}

void wardrobePage(Builder& b)
{
    topBar(b, false, false);
    const int plate = b.topLeft("page-hd.png", 0, 0, Role::Frame);
    // z() changes just the item added last, and a child does not take its parent's order, so the
    // plate and its label need a call each, directly after being added.
    b.z(128);
    b.text("page 21/21", 57, 19, 0.5, 0.5, 76, 32, plate);
    b.z(128);
    wardrobeBase(b);
    // One entry per column or row, but with different meanings: hangers are placed by their left
    // edge, icons by their right edge, labels by their centre. In the first column the icon covers
    // x 44 to 164, so its middle, 104, is the label's x; the other columns agree in the same way.
    const double hangerX[] = {11, 160, 309, 457}, hangerY[] = {72, 329, 588};
    const double iconX[] = {164, 312, 461, 609}, iconY[] = {136, 394, 651};
    const double labelX[] = {104, 252, 401, 549}, labelY[] = {306, 564, 821};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            b.topLeft("W_yijiayuan_zhong-hd.png", hangerX[col], hangerY[row], Role::Button);
    b.topLeft("W_guagou-hd.png", 70, 71, Role::Badge);
    b.topLeft("W_jiagelan-hd.png", 22, 268, Role::Badge);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            b.figure("icon", iconX[col], iconY[row], 1, 1, 120, 120);
            // Puts the mark on a scattered four of the twelve cells: column 1 in the first row,
            // columns 0 and 3 in the second, column 2 in the third. It shares the icon's top-right
            // corner.
            if ((row + col) % 3 == 1)
                b.topRight("wenhao-hd.png", iconX[col], iconY[row], Role::Badge);
            // The price label (size 26): its letters are about 24 points high.
            b.text("price 非卖品", labelX[col], labelY[row], 0.5, 0.5, 100, 24);
        }
    coinBar(b);
}

// The buttons are placed on the screen, not in the panel, so they keep the same spots whichever
// panel is shown. Both positions are right edges, which puts "yes", ending at 300, to the left of
// "no", ending at 481.
void questionOver(Builder& b, const std::string& panel, bool buttons)
{
    b.topRight(panel, 532, 341, Role::Panel);
    if (buttons) {
        b.topRight("no-hd.png", 481, 508, Role::Button);
        b.topRight("yes-hd.png", 300, 508, Role::Button);
    }
}

void taskList(Builder& b)
{
    b.row(RoomLayout::kBackground, Role::Backdrop);
    b.row(RoomLayout::kTimeBar, Role::Frame);
    clock(b);
    b.topLeft("R_zhezhao-hd.png", 0, 0, Role::Backdrop);
    b.topLeft("R_kuang-hd.png", 0, 42, Role::Frame);
    const int plate = b.topLeft("page-hd.png", 0, 0, Role::Frame);
    b.z(128);
    b.text("page 21/21", 57, 19, 0.5, 0.5, 76, 32, plate);
    b.z(128);
    b.figure("R_xiaolanlan-hd.png", 104, 747, 0, 1, 170, 200);
    const double slotY[] = {73, 202, 331, 461, 591};
    for (int i = 0; i < 5; ++i) {
        // The slot's index becomes the parent of its badges, so one pair of offsets serves all
        // five rows: the state badge of the third slot lands at (23 + 435, 331 + 30), or (458,
        // 361). The help overlay looks up the first slot and the "R_pingjiazhong" badge by name,
        // so both must stay on this screen.
        const int icon = b.topLeft("R_renwu_" + std::to_string(i + 1) + "-hd.png", 23, slotY[i], Role::Button);
        // The badges of the five states a task shows, one on each icon.
        const char* ranks[] = {"R_rank02-hd.png", "R_rank01-hd.png", "", "R_rank03-hd.png", ""};
        const char* states[] = {"", "R_renwuzhong-hd.png", "R_pingjiazhong-hd.png", "R_yipingjia-hd.png", ""};
        // An empty name means that this slot has no such badge; the first character alone tells.
        if (*ranks[i])
            b.topLeft(ranks[i], 19, 33, Role::Badge, icon);
        if (*states[i])
            b.topLeft(states[i], 435, 30, Role::Badge, icon);
        if (i == 4) {
            // Anchor (0, 0) together with the final `true` sets the lock's bottom-left corner 42
            // above the bottom of the slot's picture.
            Placement lock{"R_renwu_locked-hd.png", 224, 42, 0, 0, Role::Badge, 1, 1, icon, true};
            b.add(lock);
        }
    }
    backButton(b);
}

void dialogue(Builder& b)
{
    topBar(b, true, true);
    b.topLeft("S_zhezhao-hd.png", 0, 0, Role::Backdrop);
    // The box hangs from its right corner, so the left edge at 10 that the labels subtract depends
    // on the picture being 620 wide. With another width the labels would shift.
    const int box = b.topRight("S_duihuakuang-hd.png", 630, 52, Role::Frame);
    b.figure("大喵2.png", 380, 492, 0, 1, 240, 300);
    b.figure("苏蓝蓝1.png", 22, 120, 0, 1, 240, 300);
    // The two labels (262x224 boxes), in the dialogue box's picture (top-left at 10, 52).
    b.text("heroine's line", 280 - 10, 156 - 52, 0, 1, 262, 224, box);
    b.text("speaker's line", 84 - 10, 480 - 52, 0, 1, 262, 224, box);
    backButton(b);
    // Both buttons are placed together, and the dialogue help finds each by its picture name to
    // ring it.
    b.topLeft("S_accept-hd.png", 137, 846, Role::Button);
    b.topLeft("S_complete-hd.png", 382, 847, Role::Button);
}

void appraisal(Builder& b, bool award)
{
    b.row(RoomLayout::kBackground, Role::Backdrop);
    b.row(RoomLayout::kTimeBar, Role::Frame);
    b.row(RoomLayout::kFlower, Role::Badge);
    clock(b);
    // The panel is 960 high, so its coordinates are the design's.
    b.topLeft("P_zhezhao-hd.png", 0, 0, Role::Backdrop);
    b.topRight("P_beijing-hd.png", 630, 52, Role::Frame);
    b.topRight("P_fenxiang-hd.png", 608, 70, Role::Button);
    // The remark inside counts from the bubble's left edge at 36, which holds while the picture is
    // 384 wide; its offset is then (32, 42).
    const int bubble = b.topRight("P_dmspeak-hd.png", 420, 746, Role::Frame);
    b.figure("P_dm01-hd.png", 606, 736, 1, 1, 220, 224);
    b.text("remark", 68 - 36, 788 - 746, 0, 1, 300, 158, bubble);
    b.topLeft("jia100-hd.png", 514, 188, Role::Badge);
    // The small figure: the body at (121, ph - 121) in a container at (140, ph - 776), scaled 0.8.
    Placement girl{"D_lanlan-hd.png", 140 + 0.8 * 121, 776 - 0.8 * (960 - 121), 0, 1, Role::Figure, 0.8, 0.8};
    // The size is given unscaled, because placedBox() applies the 0.8: the figure covers 216x664
    // on the screen, with its top-left corner at (236.8, 104.8).
    girl.w = 270;
    girl.h = 830;
    b.add(girl);
    b.topRight("P_huizhang03-hd.png", 214, 76, Role::Badge);
    if (award) {
        // Only the coin label is a child of this frame, at (174 - 84, 440 - 314) = (90, 126). The
        // coin picture and the icons use design coordinates and must be moved by hand with the
        // frame.
        const int frame = b.topRight("P_jianglikuang-hd.png", 554, 314, Role::Panel);
        b.topLeft("P_jianglicoin-hd.png", 120, 434, Role::Badge);
        b.text("coins 500000", 174 - 84, 440 - 314, 0.5, 0.5, 100, 30, frame);
        b.figure("icon", 390, 388, 1, 1, 120, 120);
        b.figure("icon", 534, 388, 1, 1, 120, 120);
    }
}

void diary(Builder& b, bool award)
{
    b.row(RoomLayout::kBackground, Role::Backdrop);
    b.row(RoomLayout::kTimeBar, Role::Frame);
    clock(b);
    b.topLeft("N_zhezhao-hd.png", 0, 0, Role::Backdrop);
    b.topRight("N_rijibeijing-hd.png", 625, 58, Role::Frame);
    const int plate = b.topLeft("page-hd.png", 0, 0, Role::Frame);
    b.text("page 6/6", 57, 17.5, 0.5, 0.5, 76, 32, plate);
    b.z(128);
    // The arrays hold one value per row and are read with the same index. Rows lie about 177
    // apart, but the steps vary by a point or two, so they are listed rather than computed.
    const double entryY[] = {175.5, 352.5, 529.5, 706.5}, badgeY[] = {84, 258, 436, 612};
    const double barY[] = {214, 392, 568, 746}, newY[] = {82, 260, 436, 616};
    const double awardY[] = {175, 353, 529, 707}, labelY[] = {202, 380, 556, 734};
    const char* awards[] = {"dajinbi-hd.png", "xiaojinbi-hd.png", "zhongyifu-hd.png", "dayifu-hd.png"};
    for (int r = 0; r < 4; ++r) {
        // The entry is placed by its centre, while its child label counts from the top-left
        // corner. In the first row that corner is at y 175.5 - 83 = 92.5, so a label at 202 on the
        // screen gets 109.5 inside the picture.
        const int entry = b.centre("rj_" + std::to_string(r + 1) + "-hd.png", 319.5, entryY[r], Role::Frame);
        // The empty and the full bar share one corner, so they lie exactly over each other if
        // their sizes match.
        b.topRight("N_jindutiao_kong-hd.png", 406, barY[r], Role::Badge);
        b.topRight("N_jindutiao_man-hd.png", 406, barY[r], Role::Badge);
        // Rows 0 and 2 get the new mark, so the layout holds entries both with and without it.
        if (r % 2 == 0)
            b.topRight("M_new-hd.png", 72, newY[r], Role::Badge);
        b.centre(awards[r], 546, awardY[r], Role::Badge);
        // The progress numbers, in the entry's picture (its top-left at 39.5, entry y - 83).
        b.text("progress 25/25", 406 - 39.5, labelY[r] - (entryY[r] - 83), 0, 1, 40, 16, entry);
        b.topRight("bage_kong-hd.png", 621, badgeY[r], Role::Button);
    }
    backButton(b);
    if (award) {
        b.topRight("P_jianglikuang-hd.png", 554, 314, Role::Panel);
        // The icons are 120 wide and their right edges 144 apart, which leaves gaps of 24.
        b.figure("icon", 246, 388, 1, 1, 120, 120);
        b.figure("icon", 390, 388, 1, 1, 120, 120);
        b.figure("icon", 534, 388, 1, 1, 120, 120);
    }
}

// Each block makes its own Builder, fills it and moves the result out. The names must be unique,
// since screenLayout() returns the first match, and the help overlays ask for "main", "task list"
// and "dialogue" by these exact names.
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
        // One index reads both tables, so the badges must be at least as many as the buttons and
        // in the same order.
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
        for (int k = 0; k < 7; ++k)
            b.figure("icon", column, 100 + PickerLayout::kCellHeight * k, 0.5, 0.5, 120, 120);
        // The mark sits one cell below the first, on the centre of the second icon, so that one
        // row shows a worn piece.
        b.centre(PickerLayout::kWornMark, column, 100 + PickerLayout::kCellHeight, Role::Badge);
        all.push_back(b.done());
    }
    {
        Builder b("wardrobe menu");
        topBar(b, true, true);
        wardrobeBase(b);
        const double hangerX[] = {11, 160, 309, 457}, pictureX[] = {151, 300, 450, 598};
        const char* pictures[] = {"W_faxing-hd.png",    "W_lianyiqun-hd.png", "W_waitao-hd.png", "W_shangyi-hd.png",
                                  "W_xiazhuang-hd.png", "W_wazi-hd.png",      "W_xiezi-hd.png",  "W_shipin-hd.png"};
        for (int k = 0; k < 8; ++k) {
            // Eight categories fill two rows of four: k = 5 gives row 1, column 1, so the hanger
            // starts at (160, 329) and the picture ends at x 300 with its top at 403.
            const int row = k / 4, col = k % 4;
            b.topLeft("W_yijiayuan_zhong-hd.png", hangerX[col], row ? 329 : 72, Role::Button);
            b.topRight(pictures[k], pictureX[col], row ? 403 : 147, Role::Badge);
        }
        b.topLeft("W_guagou-hd.png", 70, 71, Role::Badge);
        b.figure("W_jiejie-hd.png", 0, 614, 0, 1, 300, 346);
        // This must come before coinBar(), because z() acts on the newest item, here the figure.
        b.z(6);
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
        // The texts below subtract the card's corner at (22, 254). The 22 follows from the right
        // edge at 622 and a width of 600, so a card of another width needs new offsets.
        const int card = b.topRight("W_yifushuoming-hd.png", 622, 254, Role::Panel);
        b.figure("D1029-hd.png", 300, 300, 1, 1, 240, 380); // a card picture, placed roughly
        b.text("description", 341 - 22, 334 - 254, 0, 1, 243, 223, card);
        b.text("status 已拥有", 479 - 22, 648 - 254, 0, 1, 100, 30, card);
        all.push_back(b.done());
    }
    // One row per question or notice: its screen name, its panel, whether it has yes and no
    // buttons, and whether it lies over the dialogue instead of a wardrobe page.
    const struct {
        const char* name;
        const char* panel;
        bool buttons;
        bool overDialogue;
    } questions[] = {
        {"purchase", "W_querengoumai-hd.png", true, false}, {"shortfall", "W_goldbuzu-hd.png", true, false},
        {"not for sale", "feimaipin-hd.png", false, false}, {"accept", "S_querenaccept-hd.png", true, true},
        {"submit", "S_querencomplete-hd.png", true, true},  {"hint", "S_tishi-hd.png", false, true},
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
        b.topRight("N_xinchengjiu-hd.png", 518, 310, Role::Panel);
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
            const AppWallLayout::Box& box = AppWallLayout::kBoxes[i];
            b.add({AppWallLayout::kBoxPicture, box.x, box.y, 0.5, 0.5, Role::Button, AppWallLayout::kBoxScale,
                   AppWallLayout::kBoxScale});
            // The caption is centred under its box rather than being its child, so the box's scale
            // does not enlarge it again. Four characters of 24 x 1.5 = 36 points take 144, which
            // fits the 150 given.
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
        // Making a std::string compares the text instead of two addresses. Any name other than the
        // first two falls through to the dialogue, so a new help screen needs its own branch.
        if (h.name == std::string("main help"))
            mainScreen(b, true);
        else if (h.name == std::string("task list help"))
            taskList(b);
        else
            dialogue(b);
        // The overlay is added last and starts at the screen's corner, so its own design
        // coordinates line up with the pictures beneath.
        b.topLeft(h.overlay, 0, 0, Role::Backdrop);
        all.push_back(b.done());
    }
    return all;
}

} // namespace

// The layouts are built on the first call and never changed afterwards, so references to them stay
// valid for the rest of the run.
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
    // With assertions on, an unknown name stops the program here. With them compiled out the
    // caller gets the first layout, the title screen.
    assert(false && "no screen of that name in the layout; probably a misspelt screen name");
    return screenLayouts().front();
}

// Gives the unscaled size of a placement as a box at the origin. A size set on the placement wins
// if both sides are above zero; otherwise the size table is asked, and without assertions an
// unlisted picture yields an empty box.
Box pictureBounds(const Placement& p)
{
    if (p.w > 0 && p.h > 0)
        return {0, 0, p.w, p.h};
    const auto size = pictureSize(p.picture);
    assert(size && "a placed picture without a size; add it to the size table or give the placement one");
    return size ? Box{0, 0, double(size->width), double(size->height)} : Box{};
}

// Resolves the parent first by calling itself, then places the item inside it. A parent must come
// earlier in the list, as the Builder's indices do; an item that was its own ancestor would never
// finish.
Box placedBox(const ScreenLayout& screen, std::size_t index)
{
    const Placement& p = screen.items.at(index);
    const Box size = pictureBounds(p);
    const double w = size.w * p.sx, h = size.h * p.sy;
    double originX = 0, originY = 0, scaleX = 1, scaleY = 1, parentH = 0;
    if (p.parent >= 0) {
        const Box parent = placedBox(screen, std::size_t(p.parent));
        const Placement& pp = screen.items.at(std::size_t(p.parent));
        // Only the direct parent's scale is taken over. That is enough here, because no placement
        // used as a parent has a parent itself.
        originX = parent.x;
        originY = parent.y;
        scaleX = pp.sx;
        scaleY = pp.sy;
        parentH = pictureBounds(pp).h;
    }
    // The parent's height is unscaled, so the flip happens in the parent's own units and the scale
    // is applied at the end. Without a parent the height is 0, so `fromBottom` makes sense only
    // for children.
    const double y = p.fromBottom ? parentH - p.y : p.y;
    // The anchor's y counts up from the bottom, as the game's does.
    const double left = p.x - p.ax * w, top = y - (1 - p.ay) * h;
    // For the page label at (57, 19), anchored at its centre and 76x32 in size, left is 57 - 38 =
    // 19 and top is 19 - 16 = 3. A parent's scale would then multiply both the offset and the
    // size.
    return {originX + left * scaleX, originY + top * scaleY, w * scaleX, h * scaleY};
}

// Returns the first item with that name, so for a picture placed several times, such as "icon" or
// the hangers, the later ones can be reached only by index. If there is none and assertions are
// off, the box is empty.
Box placedBox(const ScreenLayout& screen, std::string_view picture)
{
    for (std::size_t i = 0; i < screen.items.size(); ++i)
        if (screen.items[i].picture == picture)
            return placedBox(screen, i);
    assert(false && "the picture is not placed on that screen");
    return {};
}

} // namespace content::screens
