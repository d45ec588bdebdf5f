#include "platform/io/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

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

WriteCall& defaultWriteCall()
{
    static WriteCall call;
    return call;
}

} // namespace

WriteCall setDefaultWriteCallForTesting(WriteCall write)
{
    std::swap(write, defaultWriteCall());
    return write;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         const WriteCall& write)
{
    std::string temporary = path + ".tmp-XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return fail(error, "cannot create a temporary file beside " + path);
    }
    temporary = name.data();
    ::fchmod(fd, 0644);

    const WriteCall& writeCall =
        write ? write
        : defaultWriteCall()
            ? defaultWriteCall()
            : WriteCall([](int f, const char* d, std::size_t n) { return ::write(f, d, n); });
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = writeCall(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int saved = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = saved ? saved : EIO;
            return fail(error, "cannot write " + temporary);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        return fail(error, "cannot flush " + temporary);
    }
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return fail(error, "cannot rename " + temporary + " to " + path);
    }
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::string moveFileAside(const std::string& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".corrupt-" + stamp;
    // Two damaged copies within one second must not overwrite each other.
    for (int n = 1; ::access(aside.c_str(), F_OK) == 0; ++n) {
        aside = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return {};
    }
    return aside;
}

} // namespace engine
