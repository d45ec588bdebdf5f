#pragma once
// DataStoreFixture: every data-store test runs in its own temporary folder holding an asset
// folder (a copy of tests/fixtures/data: the pristine data files and the language table) and
// an empty writable directory. The data store, the settings store and the search path are
// pointed there and forgotten again afterwards, so no test sees another's files or state.
#include "data/DicManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistReader.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

class DataStoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(root_.path().empty()) << "no temporary folder";
        assets_ = root_ / "assets/";
        data_ = root_ / "data/";
        std::filesystem::copy(std::string(VESTIRO_TEST_DATA) + "/data", assets_);
        std::filesystem::create_directory(data_);
        engine::FileUtils::shared().setSearchPaths({assets_});
        engine::FileUtils::shared().setWritablePath(data_);
        forgetEverything();
    }

    void TearDown() override
    {
        forgetEverything();
        engine::FileUtils::shared().setSearchPaths({});
        engine::FileUtils::shared().setWritablePath("");
    }

    // What a process ending forgets: the store, the settings in memory, the pool.
    static void forgetEverything()
    {
        DicManager::resetForTesting();
        engine::SettingsStore::shared().reload();
        engine::drainAutoreleasePool();
    }

    static DicManager* store() { return DicManager::shareDicManager(); }

    // One start of the game, as the title screen runs it.
    static DicManager* start()
    {
        DicManager* manager = store();
        manager->manageData();
        return manager;
    }

    // The game is closed and started again.
    static DicManager* restart()
    {
        forgetEverything();
        return start();
    }

    std::string dataPath(const std::string& name) const { return data_ + name; }
    std::string assetPath(const std::string& name) const { return assets_ + name; }

    static std::string readBytes(const std::string& path) { return TempFolder::read(path); }
    static void writeBytes(const std::string& path, const std::string& bytes) { TempFolder::write(path, bytes); }

    // Every save replaces its file by a rename, so a file that was written has a new inode.
    static ino_t inodeOf(const std::string& path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }

    // A data file as it is on disk now.
    engine::RefPtr<engine::ValueDict> onDisk(const std::string& name) const
    {
        engine::PlistResult result = engine::PlistReader::readFile(dataPath(name));
        EXPECT_TRUE(result.ok()) << name << ": " << result.message;
        return result.dict;
    }

    // The names of the files in the writable directory that start with `prefix`.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(data_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) {
                found.push_back(name);
            }
        }
        return found;
    }

    TempFolder root_;
    std::string assets_;
    std::string data_;
};
