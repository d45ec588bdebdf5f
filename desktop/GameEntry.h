#pragma once
// The entry point the desktop program starts: what a phone host's renderer initialisation
// calls, with the surface's size, every time a drawing surface is made. It is the game's own
// (app/GameEntry.h). The program's own tests may ask for the driver's test scene instead
// (TestScene.h) by setting VESTIRO_TEST_SCENE in the environment; players never see it.
#include "app/GameEntry.h"
#include "desktop/TestScene.h"

#include <cstdlib>

namespace desktop {

inline void startGame(int width, int height)
{
    static const bool testScene = std::getenv("VESTIRO_TEST_SCENE") != nullptr;
    if (testScene) {
        testSceneRendererInit(width, height);
    } else {
        rendererInit(width, height);
    }
}

} // namespace desktop
