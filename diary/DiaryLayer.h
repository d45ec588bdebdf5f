#pragma once
// DiaryLayer: the diary, pushed over the dressing room. Its 21 entries (diary/DiaryTables.h)
// four to a page on six pages; each row shows the entry's picture, a progress bar with the
// progress as a fraction, the picture of its award and an award badge, active (with a new
// marker) while the entry is reached and its award not taken. Tapping an active badge pays the
// award (coins, or clothes that reach the dressing room's new-clothes marks), shows it in the
// award panel until the next touch begins, and marks the entry awarded. A horizontal swipe turns
// the page, stopping at both ends; the back button returns to the dressing room.
//
// The layer hit-tests its badges and its back button itself: it claims every touch at the full
// screens' priority, so its menus never see one. The rectangles are computed once at build time
// from the layout rows, the pictures and the screen offset. Entry runs the achievement check
// without a pop-up, so entries reached while nobody watched are offered here. Main thread only.
#include "app/GestureLayer.h"
#include "app/Layout.h"
#include "app/ScreenKit.h"
#include "diary/DiaryLayout.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/ProgressBar.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <array>

class DiaryLayer : public GestureLayer {
public:
    static constexpr const char* kClickSound = "anjianyin.wav";
    static constexpr const char* kPageSound = "huadongyin.wav";
    static constexpr int kRows = DiaryLayout::kRows;
    static constexpr int kAwardTag = DiaryLayout::kAwardTag;
    // touchInItem's answers beside the rows 0 ... 3.
    static constexpr int kBackHit = -1;
    static constexpr int kNoHit = -4;

    // A new diary in the scene frame; none when the screen cannot be built.
    static engine::Scene* scene();
    static DiaryLayer* create();
    bool init() override;
    std::string typeName() const override { return "DiaryLayer"; }

    // Entry: the achievement check without a pop-up, the rows, the clock.
    void onEnter() override;

    // Pages
    int getPages() const { return DiaryLayout::kPages; }
    int getPage() const { return page_; }
    std::string getPageString() const; // "%d/%d"
    void refreshPageLabel();
    void refreshDiaryMenu(); // the current page's entries on the four rows
    void nextpage();         // stops at the last page; the slide sounds either way
    void prevpage();         // stops at the first

    // Awards
    void getAward(engine::Ref* sender); // an award badge's call-back: pays its row's award
    // The coins of entry 1 ... 8 as text ("500000"); "0" for any other entry.
    engine::ValueString* getAwardByIndex(int entry) const;
    // New: the clothes ids of entry 9 ... 21, at most three; empty for any other entry.
    engine::ValueArray* getAwardShiPinsByIndex(int entry) const;
    bool isAwardShown() const { return awardShown_; }

    // Touches
    void registerWithTouchDispatcher() override; // the full screens' priority, swallowing
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // Hit-tests the award badges in row order, then the back button, and acts on what it hits.
    void touchInItem(engine::Touch* touch);
    int hitAt(const engine::Vec2& windowPoint) const; // a row 0 ... 3, kBackHit or kNoHit
    void back(engine::Ref* sender);

    void showTime(float dt); // the clock

    // What tests and the driver look at.
    engine::Sprite* getEntryPicture(int row) const { return entryPictures_[std::size_t(row)]; }
    engine::MenuItemImage* getAwardBadge(int row) const { return awardBadges_[std::size_t(row)]; }
    engine::Sprite* getBarFrame(int row) const { return barFrames_[std::size_t(row)]; }
    engine::ProgressBar* getBarFill(int row) const { return barFills_[std::size_t(row)]; }
    engine::Sprite* getNewMarker(int row) const { return newMarkers_[std::size_t(row)]; }
    engine::Sprite* getAwardPicture(int row) const { return awardPictures_[std::size_t(row)]; }
    engine::Label* getProgressLabel(int row) const { return progressLabels_[std::size_t(row)]; }
    engine::Label* getPageLabel() const { return pageLabel_; }
    const engine::Rect& getAwardRect(int row) const { return awardRects_[std::size_t(row)]; }
    const engine::Rect& getBackRect() const { return backRect_; }

private:
    void buildRow(int row);
    void hideRow(int row);
    void showAwardPanel();
    void payCoins(int entry);
    void payClothes(int entry);
    // The entry shown on a row of the current page; above 21 on the last page's empty rows.
    int entryOfRow(int row) const;
    // A rectangle in window points for something hung by its top-right corner (badges) or its
    // top-left corner (the back button) at `at` in the layer, `size` unscaled.
    engine::Rect screenRect(const engine::Vec2& at, const engine::Size& size, bool topRight) const;

    Layout layout_;
    engine::Vec2 offset_; // where the scene builder puts the layer
    ScreenKit::Room room_;
    int page_ = 1;
    bool awardShown_ = false;
    bool leaving_ = false; // the back button popped the diary

    // Children: the layer holds them.
    engine::Sprite* mask_ = nullptr;
    engine::Label* pageLabel_ = nullptr;
    engine::Menu* badgeMenu_ = nullptr;
    std::array<engine::Sprite*, kRows> entryPictures_{};
    std::array<engine::MenuItemImage*, kRows> awardBadges_{};
    std::array<engine::Sprite*, kRows> barFrames_{};
    std::array<engine::ProgressBar*, kRows> barFills_{};
    std::array<engine::Sprite*, kRows> newMarkers_{};
    std::array<engine::Sprite*, kRows> awardPictures_{};
    std::array<engine::Label*, kRows> progressLabels_{};

    std::array<engine::Rect, kRows> awardRects_{};
    engine::Rect backRect_;
};
