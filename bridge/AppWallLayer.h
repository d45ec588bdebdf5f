#pragma once
// AppWallLayer: the offer-wall panel, a modal panel that offers up to four of the host's offer
// walls as gift boxes with captions. Tapping a box asks the host to open that wall ("showJFQ1"
// ... "showJFQ4"); the coins earned there come back later through the host's coin callback
// (AndroidHelper::onJFQConsumeOver). The host parameters "JFQ2" to "JFQ4" equal to "0" hide
// boxes 2 to 4; box 1 always shows, a fifth box never does. The panel covers the screen and
// takes every touch (its menu first) until the player leaves it with its back button.
// It is a child layer of the screen that opens it (the main screen, the coin shortfall dialog's
// parent), not a scene. Main thread only.
#include "bridge/AppWallLayout.h"
#include "help/OverlayBand.h"

#include "platform/base/RefPtr.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"

#include <array>
#include <string>

class AppWallLayer : public engine::Layer {
public:
    static constexpr int kBoxCount = 5;
    // Tags: box n is tag n (1 ... 5), its caption kCaptionTag + n.
    static constexpr int kCaptionTag = 10;
    static constexpr int kBackTag = 20;
    static constexpr int kMenuTag = 30;
    static constexpr const char* kMaskPicture = AppWallLayout::kMask.picture;
    static constexpr const char* kFramePicture = AppWallLayout::kFrame.picture;

    static AppWallLayer* create();
    bool init() override;
    std::string typeName() const override { return "AppWallLayer"; }

    // Menu call-backs: each box sends its command to the host; the fifth does nothing.
    void showAppWall1();
    void showAppWall2();
    void showAppWall3();
    void showAppWall4();
    void showAppWall5();
    // Leaves the panel: removes it from its parent with clean-up.
    void onBackClicked(engine::Ref* sender);

    engine::MenuItemImage* getBox(int number) const; // 1 ... 5; none outside
    engine::Label* getCaption(int number) const;     // 1 ... 5; none outside
    engine::Menu* getMenu() const { return menu_; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override; // claims (and so swallows) every touch
    void onEnter() override; // on the tall phone, the mask's dimming goes on to the window's bottom
    void onExit() override;

    AppWallLayer();

protected:
    ~AppWallLayer() override;

private:
    // Adds box `number` (1 ... 5) with its caption, placed by its row.
    void addBox(int number, engine::MenuCallback callback);
    // "0" under the parameter hides the box and its caption; any other value, empty too, keeps it.
    void hideBoxIfSwitchedOff(int number, const char* parameter);

    // The top edge of the window, from which every row is measured, and the scales: those of
    // the layout (1 and 1 on the tall phone and the tablet, 2 and 2 on the large tablet).
    float top_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float offsetX_ = 0; // 64 on the tablet; nothing uses it
    float reserved_ = 0;

    engine::Sprite* mask_ = nullptr; // children: the layer holds them
    engine::Menu* menu_ = nullptr;
    engine::RefPtr<OverlayBand> band_; // in the scene, while the panel is
    std::array<engine::MenuItemImage*, kBoxCount> boxes_{};
    std::array<engine::Label*, kBoxCount> captions_{};
};
