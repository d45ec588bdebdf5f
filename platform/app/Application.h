#pragma once
// Application: the base of the game's application object. The host creates exactly one and
// calls run(), which calls applicationDidFinishLaunching(); the host's lifecycle glue calls
// the background and foreground handlers. It is not reference counted: the host owns it.
// Main thread only.
namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application of the process, none before it is made or after it is gone.
    static Application* shared();

    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Starts the game: 0 when launching succeeded, 1 when it did not.
    int run();
};

} // namespace engine
