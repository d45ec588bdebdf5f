#pragma once
// writeFileAtomically: replaces a file so that a crash or power loss at any moment leaves
// either the old content or the new one, never a cut-off file. The bytes go to a temporary
// file in the same folder in one write, which is flushed to disk, renamed over the target,
// and the folder is flushed so the rename itself is durable. Any thread, one writer per file.
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// The system call that moves bytes to the temporary file. Tests pass one that fails part-way
// to show that an interrupted save never damages the target.
using WriteCall = std::function<ssize_t(int fd, const char* data, std::size_t size)>;

// False (with the reason in `error` when given) when the new content could not be put in
// place; the target is then untouched and the temporary file removed.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         const WriteCall& write = {});

// Test-only: the write call used by every save that passes none, so that a test can interrupt
// the saves of code that does not take one (the data store's). Returns the previous call; an
// empty call restores the plain system call.
WriteCall setDefaultWriteCallForTesting(WriteCall write);

// Moves a damaged file out of the way instead of overwriting it: renames it to
// path + ".corrupt-" + a time stamp and returns the new name (the empty text on failure).
std::string moveFileAside(const std::string& path);

} // namespace engine
