#pragma once
// ScreenFixture: the base of the tests that run the game's screens. On top of the runtime
// fixture (window size, temporary writable directory, headless renderer) it installs a host
// that answers the parameters in `hostParams` (read when asked, so a test may change them as it
// goes) and records every call, records every sound, resets the data store and starts it from
// the pristine data files, and fixes the local clock at `today`. Change the defaults in the test
// class's constructor: the shell's tests leave the store to the title screen (`startStore`) and
// the clock to the system (`today` empty). Header only; main thread only.
#include "support/RecordingHost.h"
#include "support/RuntimeFixture.h"

#include "app/CustomStatueBar.h"
#include "data/DicManager.h"
#include "platform/audio/Audio.h"
#include "platform/base/LocalClock.h"
#include "platform/host/Host.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ScreenFixture : public RuntimeFixture {
protected:
    // Settings for SetUp; change them in the constructor.
    std::map<std::string, std::string> hostParams;
    std::string today;      // "YYYY-MM-DD hh:mm"; empty follows the system clock
    bool startStore = true; // the data store reads its files before the test

    std::vector<std::string> hostCalls;
    engine::RecordingAudio* audio = nullptr; // owned by the audio facade

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        DicManager::resetForTesting();
        installHost(hostParams);
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio = recording.get();
        engine::Audio::shared().setBackend(std::move(recording));
        if (!today.empty()) {
            setToday(today);
        }
        if (startStore) {
            store()->manageData();
        }
    }

    void TearDown() override
    {
        engine::Director::shared().reset();
        engine::drainAutoreleasePool();
        DicManager::resetForTesting();
        engine::Host::shared().setServices(nullptr);
        engine::Audio::shared().setBackend(nullptr);
        audio = nullptr;
        RuntimeFixture::TearDown();
    }

    static DicManager* store() { return DicManager::shareDicManager(); }
    static engine::SettingsStore& settings() { return engine::SettingsStore::shared(); }

    static void setToday(const std::string& moment)
    {
        const auto time = engine::LocalClock::parse(moment);
        ASSERT_TRUE(time) << moment;
        engine::LocalClock::shared().startAt(*time);
    }

    // The game closed and started again: the store and the settings forget what they hold in
    // memory and read their files again.
    static void restart()
    {
        engine::Director::shared().reset();
        engine::drainAutoreleasePool();
        DicManager::resetForTesting();
        engine::SettingsStore::shared().reload();
        store()->manageData();
    }

    // Runs `scene` as the first scene and enters it (the first frame applies it).
    void runScene(engine::Scene* scene)
    {
        engine::Director::shared().runWithScene(scene);
        runFrames(1);
    }

    // Host
    void installHost(std::map<std::string, std::string> params = {})
    {
        hostParams = std::move(params);
        engine::Host::shared().setServices(std::make_unique<RecordingHost>(hostParams, hostCalls));
    }
    std::size_t hostCallCount(const std::string& call) const
    {
        return std::size_t(std::count(hostCalls.begin(), hostCalls.end(), call));
    }
    bool hostWasAsked(const std::string& call) const { return hostCallCount(call) > 0; }

    // Sounds
    std::size_t effectsPlayed() const { return audio->effectCount(); }
    bool played(const std::string& call) const
    {
        return std::find(audio->calls().begin(), audio->calls().end(), call) != audio->calls().end();
    }

    // The status bar's message now ("" before the first one).
    static std::string statusMessage()
    {
        const CustomStatueBar* bar = store()->getStatusBar();
        return bar ? bar->getMessageLabel()->getString() : std::string();
    }

    // Touches
    // A tap at the centre of a node as it shows on screen.
    void tapNode(const engine::Node* node)
    {
        const engine::Rect box = node->worldBoundingBox();
        const engine::Vec2 centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        const engine::Vec2 view = toView(centre);
        tap(view.x, view.y);
    }
    // A tap at a window point (y up), for places with nothing in particular on them.
    void tapAt(const engine::Vec2& windowPoint)
    {
        const engine::Vec2 view = toView(windowPoint);
        tap(view.x, view.y);
    }
};

} // namespace testsupport
