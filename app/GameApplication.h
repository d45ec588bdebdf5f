#pragma once
// GameApplication: the game's application object, one per process, made by the renderer
// initialisation on the first drawing surface (GameEntry.h). Finished launching sets the
// director up (the host's drawing view, 60 frames a second), starts delivering the host's
// offer-wall coins and runs the title scene; going to the background pauses the director, then
// the music; coming back resumes the director, and the music unless the player switched it off
// ("closeaudio"). It has no state of its own. Main thread only.
#include "platform/app/Application.h"

class GameApplication : public engine::Application {
public:
    static constexpr float kAnimationInterval = 1.0f / 60.0f;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
