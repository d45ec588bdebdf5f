#include "platform/io/AtomicFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Taken while the program's statics are made, before any save can start.
const std::time_t kProcessStart = std::time(nullptr);

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryRandomPart = 6; // the XXXXXX mkstemp fills in
constexpr const char* kPreviousInProgress = ".bak-new";

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool fail(std::string* error, const std::string& what)
{
    if (error) {
        *error = what + ": " + std::strerror(errno);
    }
    return false;
}

// The seams are read by every save and changed by tests only, between saves; the lock keeps a
// save on another thread (a snapshot written in the background) from seeing one half-replaced.
std::mutex& seamLock()
{
    static std::mutex lock;
    return lock;
}

FileCallHook& hookSlot()
{
    static FileCallHook hook;
    return hook;
}

WriteCall& defaultWriteCall()
{
    static WriteCall call;
    return call;
}

SaveFailureHandler& failureSlot()
{
    static SaveFailureHandler handler;
    return handler;
}

FileCallHook currentHook()
{
    const std::lock_guard<std::mutex> guard(seamLock());
    return hookSlot();
}

// One save's view of the seam: the hook and the write call as they were when it started.
class Calls {
public:
    explicit Calls(const WriteCall& write) : hook_(currentHook())
    {
        if (write) {
            write_ = write;
        } else {
            const std::lock_guard<std::mutex> guard(seamLock());
            write_ = defaultWriteCall();
        }
    }

    // False, with errno set, when the hook refuses the call.
    bool allow(FileCall call, const std::string& path) const
    {
        if (!hook_) {
            return true;
        }
        errno = 0;
        if (hook_(call, path)) {
            return true;
        }
        if (errno == 0) {
            errno = EIO;
        }
        return false;
    }

    int makeTemporary(std::vector<char>& pattern) const
    {
        const std::string name(pattern.data());
        return allow(FileCall::CreateTemporary, name) ? ::mkstemp(pattern.data()) : -1;
    }
    ssize_t write(int fd, const std::string& path, const char* data, std::size_t size) const
    {
        if (!allow(FileCall::Write, path)) {
            return -1;
        }
        return write_ ? write_(fd, data, size) : ::write(fd, data, size);
    }
    int sync(int fd, const std::string& path) const { return allow(FileCall::Sync, path) ? ::fsync(fd) : -1; }
    int close(int fd, const std::string& path) const
    {
        if (!allow(FileCall::Close, path)) {
            const int saved = errno;
            ::close(fd); // the descriptor is gone either way, as after a failed close()
            errno = saved;
            return -1;
        }
        return ::close(fd);
    }
    int link(const std::string& from, const std::string& to) const
    {
        return allow(FileCall::Link, to) ? ::link(from.c_str(), to.c_str()) : -1;
    }
    int rename(const std::string& from, const std::string& to) const
    {
        return allow(FileCall::Rename, to) ? ::rename(from.c_str(), to.c_str()) : -1;
    }
    int remove(const std::string& path) const
    {
        return allow(FileCall::Remove, path) ? ::unlink(path.c_str()) : -1;
    }
    int syncFolder(const std::string& folder) const
    {
        if (!allow(FileCall::SyncFolder, folder)) {
            return -1;
        }
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        const int result = ::fsync(fd);
        ::close(fd);
        return result;
    }

private:
    FileCallHook hook_;
    WriteCall write_;
};

// The whole content of a regular file, for the copy of a previous generation.
bool readWhole(const std::string& path, std::string& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool replace(const std::string& path, std::string_view bytes, std::string* error, const Calls& calls,
             bool keepPrevious);

// Keeps the file now at `path` as path + ".bak". Called once the new content is on disk and
// before it is renamed into place, so at every moment the target and its previous generation
// are each a whole file. A failure here does not stop the save: it only costs the fallback.
void keepPreviousGeneration(const std::string& path, const Calls& calls)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return; // nothing to keep yet (a first save), or nothing worth keeping
    }
    const std::string previous = path + kPreviousSuffix;
    const std::string staging = path + kPreviousInProgress;
    calls.remove(staging); // left by a crash between the link and the rename: an old link, nothing more
    if (calls.link(path, staging) == 0) {
        if (calls.rename(staging, previous) != 0) {
            calls.remove(staging);
        }
        return;
    }
    // No hard link here (a FAT card says EPERM, a security policy EACCES): the old bytes are
    // copied instead, whatever the reason, which at worst fails too.
    std::string old;
    if (readWhole(path, old)) {
        replace(previous, old, nullptr, calls, false);
    }
}

bool replace(const std::string& path, std::string_view bytes, std::string* error, const Calls& calls,
             bool keepPrevious)
{
    // Only a file (or a link, which the rename replaces, not what it points to) is replaced: a
    // rename over a device or a pipe would put a plain file in its place.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        errno = S_ISDIR(existing.st_mode) ? EISDIR : EEXIST;
        return fail(error, path + " is not a regular file");
    }
    std::string temporary = path + std::string(kTemporaryMark) + std::string(kTemporaryRandomPart, 'X');
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = calls.makeTemporary(name);
    if (fd < 0) {
        return fail(error, "cannot create a temporary file beside " + path);
    }
    temporary = name.data();
    ::fchmod(fd, 0644);

    auto abandon = [&](const std::string& what) {
        const int saved = errno ? errno : EIO;
        calls.remove(temporary);
        errno = saved;
        return fail(error, what);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = calls.write(fd, temporary, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int saved = n == 0 ? EIO : errno;
            ::close(fd);
            errno = saved;
            return abandon("cannot write " + temporary);
        }
        written += static_cast<std::size_t>(n);
    }
    // Flushed and closed before the rename: renamed first, a power cut could leave the target
    // naming a file whose bytes never reached the disk.
    if (calls.sync(fd, temporary) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return abandon("cannot flush " + temporary);
    }
    if (calls.close(fd, temporary) != 0) {
        return abandon("cannot close " + temporary);
    }
    if (keepPrevious) {
        keepPreviousGeneration(path, calls);
    }
    if (calls.rename(temporary, path) != 0) {
        return abandon("cannot rename " + temporary + " to " + path);
    }
    // A folder that cannot be flushed still holds the new file; only its durability over a
    // power cut is uncertain, and nothing better can be done about it here.
    calls.syncFolder(folderOf(path));
    return true;
}

int renameWithoutReplacing(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    const int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result == 0 || (errno != EINVAL && errno != ENOSYS)) {
        return result;
    }
#endif
    // The file system cannot refuse to replace: the name was seen free a moment ago.
    return ::rename(from.c_str(), to.c_str());
}

bool isTemporaryName(std::string_view name)
{
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0 ||
        name.size() != mark + kTemporaryMark.size() + kTemporaryRandomPart) {
        return false;
    }
    for (const char c : name.substr(mark + kTemporaryMark.size())) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            return false;
        }
    }
    return true;
}

} // namespace

const char* fileCallName(FileCall call)
{
    switch (call) {
    case FileCall::CreateTemporary: return "create-temporary";
    case FileCall::Write: return "write";
    case FileCall::Sync: return "sync";
    case FileCall::Close: return "close";
    case FileCall::Link: return "link";
    case FileCall::Rename: return "rename";
    case FileCall::Remove: return "remove";
    case FileCall::SyncFolder: return "sync-folder";
    }
    return "?";
}

FileCallHook setFileCallHookForTesting(FileCallHook hook)
{
    const std::lock_guard<std::mutex> guard(seamLock());
    std::swap(hook, hookSlot());
    return hook;
}

WriteCall setDefaultWriteCallForTesting(WriteCall write)
{
    const std::lock_guard<std::mutex> guard(seamLock());
    std::swap(write, defaultWriteCall());
    return write;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error)
{
    return replace(path, bytes, error, Calls({}), false);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         const WriteCall& write)
{
    return replace(path, bytes, error, Calls(write), false);
}

bool writeFileKeepingPrevious(const std::string& path, std::string_view bytes, std::string* error)
{
    std::string reason;
    if (replace(path, bytes, &reason, Calls({}), true)) {
        return true;
    }
    SaveFailureHandler handler;
    {
        const std::lock_guard<std::mutex> guard(seamLock());
        handler = failureSlot();
    }
    if (handler) {
        handler(path, reason);
    }
    if (error) {
        *error = std::move(reason);
    }
    return false;
}

SaveFailureHandler setSaveFailureHandler(SaveFailureHandler handler)
{
    const std::lock_guard<std::mutex> guard(seamLock());
    std::swap(handler, failureSlot());
    return handler;
}

std::string moveFileAside(const std::string& path)
{
    const Calls calls({});
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".corrupt-" + stamp;
    // Several damaged copies within one second each get a name of their own; an earlier copy is
    // never replaced, even by a second program doing the same at the same moment.
    constexpr int kMaxCopiesPerSecond = 10000;
    for (int n = 1; n <= kMaxCopiesPerSecond; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat taken {};
        if (::lstat(aside.c_str(), &taken) == 0) {
            continue;
        }
        if (!calls.allow(FileCall::Rename, aside)) {
            return {};
        }
        if (renameWithoutReplacing(path, aside) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            return {};
        }
        calls.syncFolder(folderOf(path));
        return aside;
    }
    errno = EEXIST;
    return {};
}

std::time_t processStartTime()
{
    return kProcessStart;
}

int removeStaleTemporaryFiles(const std::string& folder, std::time_t before)
{
    if (before == 0) {
        before = kProcessStart;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return 0;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) {
            continue;
        }
        const std::string path =
            (folder.empty() || folder.back() == '/' ? folder : folder + "/") + entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < before) {
            stale.push_back(path);
        }
    }
    ::closedir(dir);
    const Calls calls({});
    int removed = 0;
    for (const std::string& path : stale) {
        removed += calls.remove(path) == 0 ? 1 : 0;
    }
    return removed;
}

} // namespace engine
