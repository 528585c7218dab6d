/*
 * Checks file reading, atomic writing and folder helpers on real temporary folders. Relative names
 * are looked up along the search paths, while the writing and listing calls take full paths. An
 * atomic write fills a temporary beside the old file and then renames it, so a reader finds either
 * the old content or the new, and an interrupted write leaves a temporary for removeUnfinished to
 * sweep.
 */
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

TEST(Files, SearchesFoldersInOrderAndNamesWhatIsMissing) {
    TempFolder first, second;
    second.write("a.txt", "from second");
    second.write("b.txt", "only second");
    first.write("a.txt", "from first");
    engine::Files::setSearchPaths({first.path(), second.path()});

    EXPECT_EQ(engine::Files::read("a.txt"), "from first");
    EXPECT_EQ(engine::Files::read("b.txt"), "only second");

    LogCapture log;
    EXPECT_FALSE(engine::Files::read("gone.png"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("gone.png"), std::string::npos);
    EXPECT_NE(log.errors[0].find(second.path().string()), std::string::npos);
    // tryRead reports a missing file by its result alone, so the error count stays at the 1 that
    // read caused.
    EXPECT_FALSE(engine::Files::tryRead("gone.png"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Files, AtomicWritesReplaceWholeFilesAndLeaveNoTemporaries) {
    TempFolder folder;
    const auto file = folder.path() / "deep" / "er" / "settings.plist";
    // The folders "deep" and "er" do not exist yet; the write creates them.
    ASSERT_TRUE(engine::Files::writeAtomic(file, "old"));
    ASSERT_TRUE(engine::Files::writeAtomic(file, std::string(100'000, 'n')));
    EXPECT_EQ(engine::Files::read(file.string()), std::string(100'000, 'n'));
    EXPECT_EQ(engine::Files::listFiles(folder.path())->size(), 1u);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // The permissions asked for apply to the new file as well as the content, so replacing a file
    // readable by others leaves it to its owner.
    ASSERT_TRUE(engine::Files::writeAtomic(file, "private", ownerOnly));
    EXPECT_EQ(std::filesystem::status(file).permissions(), ownerOnly);
    EXPECT_EQ(engine::Files::readAt(file), "private");
    EXPECT_FALSE(engine::Files::readAt(folder.path() / "missing"));

    LogCapture log;
    // The parent in this path is a regular file, so no folder can be made there. The write fails
    // with one logged error and leaves that file as it was.
    EXPECT_FALSE(engine::Files::writeAtomic(file / "under-a-file", "x"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("under-a-file"), std::string::npos);
    EXPECT_EQ(engine::Files::read(file.string()), "private");
}

TEST(Files, AWriteKilledBeforeItsRenameKeepsTheOldFileAndItsTemporaryIsSweptAway) {
    TempFolder folder;
    const auto file = folder.path() / "high" / "account.bin";
    ASSERT_TRUE(engine::Files::writeAtomic(file, "old",
                                           std::filesystem::perms::owner_read | std::filesystem::perms::owner_write));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A kill cannot be caught in a test; an exception leaves the write where a kill would.
    std::vector<std::filesystem::path> watched;
    // The watch is called once the temporary is written and before the rename, and is given the
    // final path, not the temporary's. Its exception passes out through writeAtomic.
    engine::Files::setWriteWatch([&watched](const std::filesystem::path& written) {
        watched.push_back(written);
        throw std::runtime_error("killed");
    });
    EXPECT_THROW(engine::Files::writeAtomic(file, "new"), std::runtime_error);
    // The watch is global and holds a reference to a local, so it has to be cleared before the
    // test returns.
    engine::Files::setWriteWatch(nullptr);
    EXPECT_EQ(watched, std::vector<std::filesystem::path>{file});
    EXPECT_EQ(engine::Files::read(file.string()), "old");
    // Two files: the old account.bin and the temporary left behind.
    EXPECT_EQ(engine::Files::listFiles(folder.path())->size(), 2u);

    // Only a write's own temporaries go: names that merely look alike stay.
    folder.write("high/notes.unfinished-1", "kept");
    folder.write(".unfinished-abcdef", "kept");
    EXPECT_EQ(engine::Files::removeUnfinished(folder.path()), 1u);
    EXPECT_EQ(engine::Files::listFiles(folder.path()),
              (std::vector<std::filesystem::path>{folder.path() / ".unfinished-abcdef", file,
                                                  folder.path() / "high/notes.unfinished-1"}));
    EXPECT_EQ(engine::Files::removeUnfinished(folder.path() / "none"), 0u);
}

TEST(Files, DirectoryHelpersListAndEmptyFolders) {
    TempFolder folder;
    const auto save = folder.path() / "save";
    ASSERT_TRUE(engine::Files::createFolders(save / "high" / "images"));
    EXPECT_TRUE(engine::Files::createFolders(save / "high"));
    folder.write("save/addres.db", "p");
    folder.write("save/high/images/b.png", "b");
    folder.write("save/high/a.txt", "a");
    // The listing goes into subfolders, leaves out the folders themselves and comes back in path
    // order.
    EXPECT_EQ(
        engine::Files::listFiles(save),
        (std::vector<std::filesystem::path>{save / "addres.db", save / "high/a.txt", save / "high/images/b.png"}));
    EXPECT_FALSE(engine::Files::listFiles(folder.path() / "none"));

    // Counts the files removed, not the folders: 3, though "high" and "images" went as well. The
    // folder passed in stays.
    EXPECT_EQ(engine::Files::removeContents(save), 3u);
    EXPECT_TRUE(std::filesystem::is_directory(save));
    EXPECT_TRUE(std::filesystem::is_empty(save));
    folder.write("one", "1");
    EXPECT_TRUE(engine::Files::removeFile(folder.path() / "one"));
    EXPECT_FALSE(engine::Files::removeFile(folder.path() / "one"));

    engine::Files::setWritablePath(folder.path() / "writable");
    EXPECT_TRUE(std::filesystem::is_directory(engine::Files::writablePath()));
}
