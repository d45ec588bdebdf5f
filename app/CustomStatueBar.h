#pragma once
// CustomStatueBar: the status bar, a strip at the top of the window into which a short message
// slides up, stays, and (when asked) slides on out of the top. The bar is a plain layer holding
// one label; while it draws, drawing is clipped to the strip, so the message shows only while it
// passes through it. The data store creates the bar on the first message and keeps it for the
// life of the process, moving it into whichever scene runs when a message comes
// (DicManager::showStatusTips, the one entry point the screens use). Main thread only.
//
// Its scales are the status bar's own (Layout::statusBarScale: W/640 and H/960, 1 and 1 on the
// tall phone). The message starts below the strip at the message position, its top edge at
// H - 40 sy (H - 34 sy - 32 on the tablet, H - 40 sy - 64 on the large tablet, whose frame covers
// the window's edge), moves up by 35 sy into the strip, and leaves by 40 sy more.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"

#include <string>

class CustomStatueBar : public engine::Layer {
public:
    static constexpr const char* kFontName = "Constantia";
    static constexpr float kFontSize = 27;
    static constexpr int kLabelZ = 130;
    static constexpr float kStayTime = 3.5f; // seconds a message stays before leaving

    static CustomStatueBar* create();
    bool init() override;
    std::string typeName() const override { return "CustomStatueBar"; }

    // The first message: the label slides up from where it is and fades in over 0.75 s; with
    // `hide` it leaves by itself afterwards.
    void showStatusMessage(const std::string& text, bool hide);
    // Every later message: whatever the label was doing stops; it restarts, invisible, from the
    // message position, slides up over 0.8 s while fading in over 0.75 s; with `hide` it leaves
    // by itself 3.5 s after this entry.
    void changeMessge(const std::string& text, bool hide);
    // After 3.5 s the label moves up by 40 sy over 0.8 s and fades out over 0.75 s. Added to
    // the label's running actions, so the message slides in, stays, then slides out.
    void hideStateBar();

    engine::Label* getMessageLabel() const { return label_; }
    const engine::Vec2& getMessagePosition() const { return messagePosition_; }
    // The strip the bar draws into, in window points (origin bottom-left).
    engine::Rect getClipRect() const;
    std::optional<engine::Rect> drawingClip() const override { return getClipRect(); }

private:
    // The tablets put the label back at its start before it moves; other sizes leave it where
    // it is.
    void placeOnTablet();
    void slideIn(float moveTime);

    float width_ = 0;
    float height_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool tablet_ = false;
    bool largeTablet_ = false;
    engine::Label* label_ = nullptr; // a child: the bar holds it
    engine::Vec2 messagePosition_;
};
