// Where files are: the asset search path, whole-file reads, the writable directory.
#include "support/TempFolder.h"

#include "platform/io/FileUtils.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FileUtils, AssetsAreFoundInTheFirstFolderOfTheSearchPathThatHasThem)
{
    TempFolder first, second;
    TempFolder::write(first / "zh.plist", "first");
    TempFolder::write(second / "zh.plist", "second");
    TempFolder::write(second / "tucao.plist", "only second");
    FileUtils& files = FileUtils::shared();
    files.setSearchPaths({first.path(), second.path().substr(0, second.path().size() - 1)}); // with and without "/"

    EXPECT_EQ(files.fullPathForFilename("zh.plist"), first / "zh.plist");
    EXPECT_EQ(files.fullPathForFilename("tucao.plist"), second / "tucao.plist");
    EXPECT_EQ(files.fullPathForFilename("missing.plist"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_EQ(files.fullPathForFilename(second / "zh.plist"), second / "zh.plist"); // absolute as it is
    EXPECT_EQ(files.getDataFromFile("tucao.plist"), std::optional<std::string>("only second"));
    EXPECT_EQ(files.getDataFromFile(first / "zh.plist"), std::optional<std::string>("first"));
    EXPECT_EQ(files.getDataFromFile("missing.plist"), std::nullopt);
    EXPECT_EQ(files.getDataFromFile(first.path()), std::nullopt); // a folder is not a file
    TempFolder::write(first / "empty.plist", "");
    EXPECT_EQ(files.getDataFromFile(first / "empty.plist"), std::optional<std::string>("")); // there, and empty
    const std::string large(10000, 'x');
    TempFolder::write(first / "large.plist", large);
    EXPECT_EQ(files.getDataFromFile(first / "large.plist"), std::optional<std::string>(large));
    files.setSearchPaths({});
}

TEST(FileUtils, WritablePathAlwaysEndsInASlash)
{
    FileUtils& files = FileUtils::shared();
    files.setWritablePath("/tmp/vestiro-data");
    EXPECT_EQ(files.getWritablePath(), "/tmp/vestiro-data/");
    files.setWritablePath("/tmp/vestiro-data/");
    EXPECT_EQ(files.getWritablePath(), "/tmp/vestiro-data/");
    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), "");
    // A relative folder is taken from the working directory, so that its files are never
    // mistaken for asset names.
    files.setWritablePath("vestiro-data/./saves");
    EXPECT_EQ(files.getWritablePath(), (std::filesystem::current_path() / "vestiro-data/saves/").string());
    files.setWritablePath("");
}

TEST(FileUtils, DirectoriesAreCreatedWithTheirParents)
{
    TempFolder folder;
    const std::string deep = folder / "a/b/c";
    EXPECT_TRUE(FileUtils::createDirectory(deep));
    EXPECT_TRUE(FileUtils::createDirectory(deep)); // already there
    EXPECT_FALSE(FileUtils::isFileExist(deep));    // a folder, not a file
    TempFolder::write(deep + "/x", "x");
    EXPECT_TRUE(FileUtils::isFileExist(deep + "/x"));
    EXPECT_TRUE(FileUtils::renameFile(deep + "/x", deep + "/y"));
    EXPECT_TRUE(FileUtils::removeFile(deep + "/y"));
    EXPECT_FALSE(FileUtils::removeFile(deep + "/y"));
}
