// Crash-safe file replacement, the previous generation kept beside it, moving damaged files
// aside and clearing what interrupted saves leave behind.
#include "support/TempFolder.h"

#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// Records every call of the seam as "call name-of-file" while it lives.
class RecordedCalls {
public:
    RecordedCalls()
    {
        previous_ = setFileCallHookForTesting([this](FileCall call, const std::string& path) {
            const std::string name = std::filesystem::path(path).filename().string();
            // The random part of a temporary name says nothing; keep what kind of name it is.
            const auto mark = name.find(".tmp-");
            calls.push_back(std::string(fileCallName(call)) + " " +
                            (mark == std::string::npos ? name : name.substr(0, mark + 5) + "*"));
            return true;
        });
    }
    ~RecordedCalls() { setFileCallHookForTesting(std::move(previous_)); }

    std::vector<std::string> calls;

private:
    FileCallHook previous_;
};

// Makes the call numbered `failAt` (from 0) fail with `error`, or end the process there.
class FailingCall {
public:
    enum class Mode { Fail, Die };
    FailingCall(int failAt, Mode mode, int error = EIO)
    {
        previous_ = setFileCallHookForTesting([this, failAt, mode, error](FileCall, const std::string&) {
            if (count_++ != failAt) {
                return true;
            }
            if (mode == Mode::Die) {
                ::_exit(0);
            }
            errno = error;
            return false;
        });
    }
    ~FailingCall() { setFileCallHookForTesting(std::move(previous_)); }
    int count() const { return count_; }

private:
    FileCallHook previous_;
    int count_ = 0;
};

} // namespace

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

TEST(AtomicFile, CallsComeInTheOrderThatMakesTheNewContentDurable)
{
    TempFolder folder;
    const std::string target = folder / "tasks.plist";
    const std::string folderName = std::filesystem::path(folder.path()).parent_path().filename().string();
    {
        RecordedCalls recorded;
        ASSERT_TRUE(writeFileAtomically(target, "first"));
        // Flushed and closed before the rename: renamed first, a power cut could leave the name
        // on a file whose bytes never reached the disk. The folder last, for the rename.
        EXPECT_EQ(recorded.calls,
                  (std::vector<std::string>{"create-temporary tasks.plist.tmp-*", "write tasks.plist.tmp-*",
                                            "sync tasks.plist.tmp-*", "close tasks.plist.tmp-*", "rename tasks.plist",
                                            "sync-folder " + folderName}));
    }
    {
        RecordedCalls recorded;
        ASSERT_TRUE(writeFileKeepingPrevious(target, "second"));
        // The previous generation is linked only once the new content is on disk, and before it
        // takes the name: the file is never missing, and never without a whole copy beside it.
        EXPECT_EQ(recorded.calls,
                  (std::vector<std::string>{
                      "create-temporary tasks.plist.tmp-*", "write tasks.plist.tmp-*", "sync tasks.plist.tmp-*",
                      "close tasks.plist.tmp-*", "remove tasks.plist.bak-new", "link tasks.plist.bak-new",
                      "rename tasks.plist.bak", "rename tasks.plist", "sync-folder " + folderName}));
    }
    EXPECT_EQ(TempFolder::read(target), "second");
    EXPECT_EQ(TempFolder::read(target + ".bak"), "first");
}

// Every call of a save that keeps the previous generation, failed or cut short by the end of the
// process: the file and its previous generation are each whole, old or new, and a failed save
// leaves no temporary file.
TEST(AtomicFile, AFailureOrACrashAtAnyCallLeavesWholeFiles)
{
    const std::string older = "<plist>the generation before</plist>\n";
    const std::string old = "<plist>the old table</plist>\n";
    const std::string fresh = "<plist>the new table, a little longer</plist>\n";
    int calls = 0;
    {
        TempFolder folder;
        TempFolder::write(folder / "t.plist", older);
        ASSERT_TRUE(writeFileKeepingPrevious(folder / "t.plist", old));
        RecordedCalls recorded;
        ASSERT_TRUE(writeFileKeepingPrevious(folder / "t.plist", fresh));
        calls = int(recorded.calls.size());
    }
    for (const FailingCall::Mode mode : {FailingCall::Mode::Fail, FailingCall::Mode::Die}) {
        for (int at = 0; at < calls; ++at) {
            SCOPED_TRACE(std::string(mode == FailingCall::Mode::Fail ? "failed" : "died") + " at call " +
                         std::to_string(at));
            TempFolder folder;
            const std::string target = folder / "t.plist";
            TempFolder::write(target, older);
            ASSERT_TRUE(writeFileKeepingPrevious(target, old));
            bool saved = false;
            if (mode == FailingCall::Mode::Fail) {
                FailingCall failing(at, mode);
                saved = writeFileKeepingPrevious(target, fresh);
            } else {
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    FailingCall dying(at, mode);
                    writeFileKeepingPrevious(target, fresh);
                    ::_exit(1);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save never made that call";
            }
            const std::string now = TempFolder::read(target);
            const std::string previous = TempFolder::read(target + ".bak");
            EXPECT_TRUE(now == old || now == fresh) << now;
            EXPECT_TRUE(previous == older || previous == old) << previous;
            if (mode == FailingCall::Mode::Fail) {
                EXPECT_EQ(now, saved ? fresh : old);
                const auto names = folder.names();
                EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                        [](const std::string& n) { return n.find(".tmp-") != std::string::npos; }),
                          0);
            }
        }
    }
}

TEST(AtomicFile, WithoutHardLinksThePreviousGenerationIsCopied)
{
    // A FAT card refuses links with EPERM; a security policy that forbids them, with EACCES.
    for (const int refusal : {EPERM, EACCES}) {
        TempFolder folder;
        const std::string target = folder / "clothes.plist";
        TempFolder::write(target, "old");
        const FileCallHook previous = setFileCallHookForTesting([refusal](FileCall call, const std::string&) {
            errno = refusal;
            return call != FileCall::Link;
        });
        EXPECT_TRUE(writeFileKeepingPrevious(target, "new"));
        setFileCallHookForTesting(previous);
        EXPECT_EQ(TempFolder::read(target), "new");
        EXPECT_EQ(TempFolder::read(target + ".bak"), "old") << std::strerror(refusal);
    }
}

TEST(AtomicFile, ManyDamagedCopiesInOneSecondEachKeepAName)
{
    TempFolder folder;
    const std::string target = folder / "tasks.plist";
    std::vector<std::string> asides;
    for (int copy = 0; copy < 5; ++copy) {
        TempFolder::write(target, "damage " + std::to_string(copy));
        asides.push_back(moveFileAside(target));
        ASSERT_FALSE(asides.back().empty()) << copy;
    }
    for (int copy = 0; copy < 5; ++copy) {
        EXPECT_EQ(TempFolder::read(asides[std::size_t(copy)]), "damage " + std::to_string(copy));
    }
    std::sort(asides.begin(), asides.end());
    EXPECT_EQ(std::unique(asides.begin(), asides.end()), asides.end());
}

TEST(AtomicFile, StaleTemporaryFilesAreRemovedAndNothingElse)
{
    TempFolder folder;
    const auto make = [&](const std::string& name, bool old) {
        TempFolder::write(folder / name, "x");
        if (old) {
            const timespec times[2] = {{processStartTime() - 60, 0}, {processStartTime() - 60, 0}};
            ::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0);
        }
    };
    make("tasks.plist.tmp-a1B2c3", true);    // left by a crash: removed
    make("screenshot.jpg.tmp-ZZZZZZ", true); // removed
    make("clothes.plist.tmp-Q9q9Q9", false); // a save under way: kept
    make("clothes.plist", true);             // kept, and so are all below
    make("clothes.plist.bak", true);
    make("notes.tmp-abc", true); // not a name our saves make
    make("tasks.plist.tmp-a1B2c3d", true);
    make(".tmp-abcdef", true);
    std::filesystem::create_directory(folder / "dir.tmp-abcdef");

    EXPECT_EQ(removeStaleTemporaryFiles(folder.path()), 2);
    std::vector<std::string> names = folder.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{".tmp-abcdef", "clothes.plist", "clothes.plist.bak", "clothes.plist.tmp-Q9q9Q9",
                                        "dir.tmp-abcdef", "notes.tmp-abc", "tasks.plist.tmp-a1B2c3d"}));
}
