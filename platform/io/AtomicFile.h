#pragma once
// writeFileAtomically: replaces a file so that a crash or power loss at any moment leaves
// either the old content or the new one, never a cut-off file. The bytes go to a temporary
// file in the same folder in one write, which is flushed to disk and closed, renamed over the
// target, and the folder is flushed so the rename itself is durable. Any thread, one writer
// per file.
//
// Every system call that changes the folder goes through one seam, so that tests can record the
// calls in order, fail any one of them or end the process at it, as a crash or a full disk would.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// False (with the reason in `error` when given) when the new content could not be put in
// place; the target is then untouched and the temporary file removed. A target that is there
// but is not a regular file (a folder, a device, a pipe) is never replaced.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The same, and the file it replaces is kept as path + ".bak" (the previous good generation:
// what a reader falls back to when the file itself is damaged). The copy is taken only once
// the new content is on disk, by a hard link, so the file is never missing; on a file system
// without hard links the old bytes are copied instead.
bool writeFileKeepingPrevious(const std::string& path, std::string_view bytes, std::string* error = nullptr);

inline constexpr const char* kPreviousSuffix = ".bak";

// Called (on the thread of the save) each time writeFileKeepingPrevious fails, with the target
// and the reason: the game tells the player once that progress cannot be saved. Returns the
// previous handler.
using SaveFailureHandler = std::function<void(const std::string& path, const std::string& reason)>;
SaveFailureHandler setSaveFailureHandler(SaveFailureHandler handler);

// Moves a damaged file out of the way instead of overwriting it: renames it to
// path + ".corrupt-" + a time stamp (with "-2", "-3", ... when that name is taken, never
// replacing an earlier one) and returns the new name (the empty text on failure).
std::string moveFileAside(const std::string& path);

// Removes the temporary files ("NAME.tmp-XXXXXX") that saves interrupted by a crash left in
// `folder`, when they are older than `before` (the start of this process by default: a save of
// this process may be under way). Returns how many were removed.
int removeStaleTemporaryFiles(const std::string& folder, std::time_t before = 0);
std::time_t processStartTime();

// Seam

// The calls a save makes, in the order it makes them.
enum class FileCall {
    CreateTemporary, // the temporary file beside the target
    Write,           // one write() of bytes into it (several for a short write)
    Sync,            // fsync() of the temporary file
    Close,
    Link,       // the previous generation kept under a second name
    Rename,     // a name moved over another (the new content put in place, a file moved aside)
    Remove,     // a temporary or stale name removed
    SyncFolder, // fsync() of the folder, which makes the renames durable
};
const char* fileCallName(FileCall call);

// Test-only: called before each call above with the file it concerns. Returning false makes the
// call fail instead of being made (with the errno the hook set, or EIO); a hook may also end the
// process there. Returns the previous hook; an empty hook restores the plain calls.
using FileCallHook = std::function<bool(FileCall call, const std::string& path)>;
FileCallHook setFileCallHookForTesting(FileCallHook hook);

// The system call that moves bytes to the temporary file. Tests pass one that writes part of
// what it is given, or fails part-way, to show that an interrupted save never damages the target.
using WriteCall = std::function<ssize_t(int fd, const char* data, std::size_t size)>;
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         const WriteCall& write);

// Test-only: the write call used by every save that passes none, so that a test can interrupt
// the saves of code that does not take one (the data store's). Returns the previous call; an
// empty call restores the plain system call.
WriteCall setDefaultWriteCallForTesting(WriteCall write);

} // namespace engine
