// Pictures are saved like every other file of the game: the snapshot that sharing hands to the
// host is flushed before it takes its name, and a save that fails says so and keeps the
// picture that was there.
#include "support/TempFolder.h"

#include "platform/base/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/render/ImageIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using namespace engine;

namespace {

const std::vector<std::uint8_t> kPixels(16 * 16 * 4, 128);

// Every call of the file seam, "call file", while it lives; `refused` calls fail with ENOSPC.
class SeamCalls {
public:
    explicit SeamCalls(FileCall refused = FileCall(-1))
    {
        previous_ = setFileCallHookForTesting([this, refused](FileCall call, const std::string& path) {
            std::string name = std::filesystem::path(path).filename().string();
            name = name.substr(0, name.find(".tmp-"));
            calls.push_back(std::string(fileCallName(call)) + " " + name);
            errno = ENOSPC;
            return call != refused;
        });
    }
    ~SeamCalls() { setFileCallHookForTesting(std::move(previous_)); }

    std::vector<std::string> calls;

private:
    FileCallHook previous_;
};

} // namespace

TEST(PictureSave, TheSnapshotIsOnDiskBeforeItTakesItsName)
{
    TempFolder folder;
    SeamCalls seam;
    ASSERT_TRUE(saveJpeg(folder / "screenshot.jpg", kPixels, 16, 16));
    const std::string folderName = std::filesystem::path(folder.path()).parent_path().filename().string();
    EXPECT_EQ(seam.calls, (std::vector<std::string>{"create-temporary screenshot.jpg", "write screenshot.jpg",
                                                    "sync screenshot.jpg", "close screenshot.jpg",
                                                    "rename screenshot.jpg", "sync-folder " + folderName}));
}

TEST(PictureSave, AFailedSaveSaysWhyAndKeepsThePreviousPicture)
{
    for (const FileCall refused : {FileCall::CreateTemporary, FileCall::Write, FileCall::Sync, FileCall::Rename}) {
        SCOPED_TRACE(fileCallName(refused));
        TempFolder folder;
        const std::string path = folder / "screenshot.jpg";
        ASSERT_TRUE(saveJpeg(path, kPixels, 16, 16));
        const std::string before = TempFolder::read(path);
        std::string error;
        LogCapture log;
        {
            SeamCalls seam(refused);
            EXPECT_FALSE(saveJpeg(path, std::vector<std::uint8_t>(kPixels.size(), 7), 16, 16, 90, &error));
        }
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        EXPECT_TRUE(log.contains("screenshot.jpg not written"));
        EXPECT_EQ(TempFolder::read(path), before);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"screenshot.jpg"}) << "no temporary file stays";
    }
}
