/*
 * Keeps a process-wide pointer to the application, set on construction and cleared on destruction,
 * and turns the launch result into an exit code.
 */
#include "platform/app/Application.h"

#include <cassert>

namespace engine {

namespace {

Application* theApplication = nullptr;

} // namespace

Application::Application()
{
    assert(!theApplication && "a second application: the host makes exactly one");
    theApplication = this;
}

Application::~Application()
{
    // Destroying an instance that is not the registered one leaves the pointer alone.
    if (theApplication == this) {
        theApplication = nullptr;
    }
}

Application* Application::shared()
{
    return theApplication;
}

int Application::run()
{
    return applicationDidFinishLaunching() ? 0 : 1;
}

} // namespace engine
