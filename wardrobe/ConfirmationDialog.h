#pragma once
// ConfirmationDialog: the base of the small modal dialogs that ask the player one question over
// the screen that opened them (the purchase, the coin shortfall, the not-for-sale notice, the
// submitted outfit, the accepted task). Each shows one panel picture that carries the question
// as art and either a yes/no pair of buttons or nothing; it is a child layer of its opener, made
// modal by a targeted, swallowing touch handler, and it answers its opener through a callback
// interface and then removes itself.
//
// The members differ only in their Style (picture, buttons or none, the layer's and the menu's
// touch priorities, whether the layer claims touches on the buttons) and in their answers: a
// member overrides yes() and no(), or onTouchBegan() when it has no buttons. The layout is the
// family's rows (ConfirmationDialogLayout: the panel and the two buttons, by their top-right
// corners), all scaled with the layout scales. Main thread only.
//
// A member's answer may end the dialog's life (its parent holds the only reference), so an
// answer takes what it needs from the dialog before removing it and uses nothing of it after.
#include "app/Layout.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Sprite.h"
#include "wardrobe/ConfirmationDialogLayout.h"

#include <string>

class ConfirmationDialog : public engine::Layer {
public:
    struct Style {
        const char* panelPicture; // the question
        bool hasButtons;          // yes and no; false: the panel alone
        int layerPriority;        // the dialog's own touch handler
        int menuPriority;         // its buttons' menu
        // Whether the layer claims touches that begin on a button. A layer served before its
        // menu must leave them, or the buttons never see a touch.
        bool claimsButtonTouches;
    };

    // The design points of the family's rows (top-right corners).
    static constexpr engine::Vec2 kPanelAt{ConfirmationDialogLayout::kPanel.x,
                                           ConfirmationDialogLayout::kPanel.y};
    static constexpr engine::Vec2 kNoAt{ConfirmationDialogLayout::kNoButton.x,
                                        ConfirmationDialogLayout::kNoButton.y};
    static constexpr engine::Vec2 kYesAt{ConfirmationDialogLayout::kYesButton.x,
                                         ConfirmationDialogLayout::kYesButton.y};

    const Style& getStyle() const { return style_; }
    engine::Sprite* getPanel() const { return panel_; }            // none when the picture is missing
    engine::MenuItemImage* getYesItem() const { return yesItem_; } // none without buttons
    engine::MenuItemImage* getNoItem() const { return noItem_; }
    engine::Menu* getMenu() const { return menu_; }

    // Where a node of the dialog (the panel, a button) is on screen, in window points: the hit
    // rectangle a touch is tested against. Empty for none.
    static engine::Rect screenRectOf(const engine::Node* node);
    bool isOnButton(const engine::Vec2& windowPoint) const;

    void registerWithTouchDispatcher() override; // the style's priority, swallowing
    // Claims every touch, or every touch outside the buttons (Style).
    bool onTouchBegan(engine::Touch* touch) override;

protected:
    ConfirmationDialog() = default;

    // The members' set-up: builds the layout for the window and enables touches.
    bool initWithStyle(const Style& style);

    // The buttons' menu call-backs.
    virtual void yes(engine::Ref* sender) {}
    virtual void no(engine::Ref* sender) {}

    // The layout scales of the window, for members that place more.
    const Layout& layout() const { return layout_; }

private:
    engine::MenuItemImage* addButton(const Placement::Button& row, engine::MenuCallback callback);

    Style style_{};
    Layout layout_;
    // Children: the dialog holds them.
    engine::Sprite* panel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItemImage* yesItem_ = nullptr;
    engine::MenuItemImage* noItem_ = nullptr;
};
