#pragma once
// TestScene: what the desktop program shows instead of the game when VESTIRO_TEST_SCENE is set
// (GameEntry.h), for the driver's own tests: a background, a spinning star, a ball to drag, a
// label with Chinese text and a menu of two buttons (the second disabled). It exercises what
// the driver can see: taps print "test scene: tapped ITEM" and play an effect, a dropped ball
// prints where it landed, coins from the host print "test scene: coins N" on the game's thread
// and add up in the setting "testCoins". Its pictures are drawn at start into a temporary
// folder of the search path. Main thread only (coins arrive from any thread and are queued).
namespace desktop {

// The entry point, as the game's renderer initialisation will be: the first call starts the
// application; later calls (a new drawing surface) reload the textures and carry on.
void testSceneRendererInit(int width, int height);

// Tags of the test scene's nodes, for scripts and tests.
enum TestSceneTag {
    kTestBackground = 1,
    kTestStar = 2,
    kTestBall = 3,
    kTestTitle = 4,
    kTestMenu = 10,
    kTestPlayItem = 11,
    kTestDisabledItem = 12,
};

} // namespace desktop
