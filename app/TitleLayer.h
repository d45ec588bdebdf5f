#pragma once
// TitleLayer: the title screen, the first scene of the process. On entry it starts the data
// store (DicManager::manageData, synchronously, before the first frame is drawn), the music and
// the star's spin. Its timeline, from entry: the launch picture fades between 2 s and 3 s and
// uncovers the maker's logo, which fades between 3 s and 4 s and uncovers the title picture; at
// 3 s the host is asked for a full-screen advertisement; from 5 s, when the call to start appears
// and pulses, the first touch that ends fades (1.0 s) to the main screen. It keeps a clock like
// every screen, always hidden.
// Main thread only.
#include "app/Layout.h"

#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

class TitleLayer : public engine::LayerColor {
public:
    static constexpr float kTouchDelay = 5.0f; // seconds before a touch leads on
    static constexpr float kAdvertDelay = 3.0f;
    static constexpr float kFadeToMain = 1.0f;
    static constexpr int kPictureZ = 200; // the launch picture and the logo
    static constexpr int kClockZ = 255;
    static constexpr const char* kMusic = "lanlan.mp3";
    // The call to start: its own picture, so that the title looks ready only when taps count.
    // Its centre lies this many of the title picture's points above the picture's bottom edge.
    static constexpr const char* kCallPicture = "B_biaotidianji-hd.png";
    static constexpr float kCallAbovePictureBottom = 121;

    // The title scene: the title layer, the frame on the tablets, the launch picture and logo.
    static engine::Scene* scene();
    static TitleLayer* create();
    bool init() override;
    std::string typeName() const override { return "TitleLayer"; }
    void onEnter() override;

    void step();               // the star spins, once a 1.5 s, forever
    void showBigImage();       // asks the host for an advertisement
    void setTouchEnableTrue(); // and shows the call to start
    void showTime(float dt);   // refreshes the clock, then hides it

    // The first touch to end after the delay leads to the main screen; later ones do nothing.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getStar() const { return star_; }
    engine::Sprite* getCall() const { return call_; }
    engine::Label* getClock() const { return clock_; }

private:
    // Children: the layer holds them.
    engine::Sprite* background_ = nullptr;
    engine::Sprite* star_ = nullptr;
    engine::Sprite* call_ = nullptr; // hidden until taps count
    engine::Label* clock_ = nullptr;
    float width_ = 0;
    float height_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool leaving_ = false; // a touch already led to the main screen
};
