#pragma once
// ScreenSnapshot: the picture of a screen that the game keeps as "screenshot.jpg" in the writable
// directory and hands to the host to share. It is the screen drawn as it stands, without what the
// picture leaves out (its buttons, hidden for the drawing so that they keep their place in the
// drawing order), with one node stretched vertically for the drawing (the room, over the band the
// screen leaves empty at the bottom), and on the tablets with the frame of the screen's scene
// around it. The screen is drawn on the game thread; the JPEG encode and the crash-safe write of
// the file are the platform's file worker's (engine::FileWorker), so that an entry does not wait
// for them: a later snapshot supersedes one still waiting to be written, and whoever hands the
// file on waits for its write first (waitUntilWritten; the host bridge's share does). The render
// target is kept for the next snapshot: screens take one on every entry, and a window-sized
// target costs more to make than to clear.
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

    // Draws the screen and hands the picture to the file worker to be saved as kFile. False
    // when no picture could be drawn (no drawing context). The screen looks as before afterwards.
    bool take(engine::Node* screen, const Look& look);
    // Waits for the pending write of the picture; false when the last one failed (no room on
    // the disk, say), so that the file is not this picture.
    static bool waitUntilWritten();

    // The full path of the picture.
    static std::string path();
    static constexpr int kQuality = 90;

private:
    engine::RefPtr<engine::RenderTexture> target_;
};
