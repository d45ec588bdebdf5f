// Crash-safe file replacement and moving damaged files aside.
#include "support/TempFolder.h"

#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using namespace engine;

TEST(AtomicFile, WriteThatFailsAtAnyByteLeavesTheOldContentAndNoTemporary)
{
    TempFolder folder;
    const std::string target = folder / "tasks.plist";
    const std::string oldContent = "<plist>the old table</plist>\n";
    const std::string newContent = "<plist>the new table, a little longer than the old one</plist>\n";
    TempFolder::write(target, oldContent);

    for (std::size_t offset = 0; offset < newContent.size(); ++offset) {
        // The first call writes up to `offset` bytes; any call after that fails, as a full disk does.
        std::size_t written = 0;
        const WriteCall failing = [&](int fd, const char* data, std::size_t size) -> ssize_t {
            if (written >= offset) {
                errno = ENOSPC;
                return -1;
            }
            const ssize_t n = ::write(fd, data, std::min(size, offset - written));
            written += static_cast<std::size_t>(n);
            return n;
        };
        std::string error;
        EXPECT_FALSE(writeFileAtomically(target, newContent, &error, failing)) << offset;
        EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
        EXPECT_EQ(TempFolder::read(target), oldContent) << offset;
        EXPECT_EQ(folder.names(), std::vector<std::string>{"tasks.plist"}) << offset;
    }
    EXPECT_TRUE(writeFileAtomically(target, newContent));
    EXPECT_EQ(TempFolder::read(target), newContent);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"tasks.plist"});
}

TEST(AtomicFile, ShortWritesAreContinuedAndAMissingFolderIsReported)
{
    TempFolder folder;
    const std::string target = folder / "clothes.plist";
    const std::string content(10000, 'c');
    // One byte per call: the writer must go on until everything is out.
    const WriteCall trickle = [](int fd, const char* data, std::size_t) { return ::write(fd, data, 1); };
    EXPECT_TRUE(writeFileAtomically(target, content, nullptr, trickle));
    EXPECT_EQ(TempFolder::read(target), content);

    std::string error;
    EXPECT_FALSE(writeFileAtomically(folder / "no/such/folder/x.plist", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(AtomicFile, TheDefaultWriteCallCanBeReplacedForTests)
{
    TempFolder folder;
    const std::string target = folder / "settings.plist";
    int calls = 0;
    WriteCall previous = setDefaultWriteCallForTesting([&](int fd, const char* data, std::size_t size) {
        ++calls;
        return ::write(fd, data, size);
    });
    EXPECT_TRUE(writeFileAtomically(target, "abc"));
    setDefaultWriteCallForTesting(std::move(previous));
    EXPECT_TRUE(writeFileAtomically(target, "abcd"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TempFolder::read(target), "abcd");
}

TEST(AtomicFile, DamagedFilesAreMovedAsideWithoutOverwritingEachOther)
{
    TempFolder folder;
    const std::string target = folder / "tasks.plist";
    TempFolder::write(target, "first damage");
    const std::string first = moveFileAside(target);
    TempFolder::write(target, "second damage");
    const std::string second = moveFileAside(target);

    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(target + ".corrupt-", 0), 0u) << first;
    EXPECT_EQ(TempFolder::read(first), "first damage");
    EXPECT_EQ(TempFolder::read(second), "second damage");
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(moveFileAside(folder / "missing.plist").empty());
}
