#pragma once
// Every property list the game ships: the generated asset folder's (when the build made one)
// and the hand-written fixtures'. For tests that read or print each of them.
#include <filesystem>
#include <vector>

namespace testsupport {

inline std::vector<std::filesystem::path> shippedPlists()
{
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder :
         {std::filesystem::path(VESTIRO_ASSET_DIR), std::filesystem::path(VESTIRO_TEST_DATA) / "data"}) {
        if (!std::filesystem::is_directory(folder)) {
            continue; // a tree built without content has only the fixtures
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".plist") {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

} // namespace testsupport
