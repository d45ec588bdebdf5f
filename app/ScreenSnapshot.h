#pragma once
// ScreenSnapshot: the picture of a screen that the game keeps as "screenshot.jpg" in the writable
// directory and hands to the host to share. It is the screen drawn as it stands, without what the
// picture leaves out (its buttons, hidden for the drawing so that they keep their place in the
// drawing order), with one node stretched vertically for the drawing (the room, over the band the
// screen leaves empty at the bottom), and on the tablets with the frame of the screen's scene
// around it. The render target and its read-back buffer are kept for the next snapshot: screens
// take one on every entry, and a window-sized target costs more to make than to clear.
// Main thread only.
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"
#include "platform/scene/RenderTexture.h"

#include <initializer_list>
#include <string>

class ScreenSnapshot {
public:
    static constexpr const char* kFile = "screenshot.jpg";

    // What the picture changes in the screen while it is drawn.
    struct Look {
        std::initializer_list<engine::Node*> leftOut; // hidden for the picture
        engine::Node* stretched = nullptr;            // drawn `stretchY` times its height
        float stretchY = 1;
    };

    // Draws the screen and saves the picture as kFile. False when no picture could be saved (no
    // drawing context, no room on the disk). The screen looks as before afterwards.
    bool take(engine::Node* screen, const Look& look);

    // The full path of the picture.
    static std::string path();

private:
    engine::RefPtr<engine::RenderTexture> target_;
};
