/*
 * Exercises a package, a SQLite file of named byte entries, from creation to reopening, and the
 * file lookup it can be mounted into. Writes gather in a batch that the writing object reads back
 * at once, while a second connection sees them after a flush or a close. LogCapture counts the
 * error lines that refused calls leave. Resource root, search paths and mounts belong to Files as
 * a whole, so the lookup test sets them before it reads and unmounts at its end.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <thread>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

using engine::Package;

TEST(Package, WritesLandWholeAtFlushAndSurviveReopening) {
    TempFolder folder;
    // Nothing makes the save folder beforehand, so create has to make the missing parent itself.
    const auto file = folder.path() / "save" / "addres.db";
    auto package = Package::create(file);
    ASSERT_TRUE(package);
    // The length is given because the first byte is zero, where a plain C string would end: two
    // control bytes, a space, seven letters, a space and 0xff make 12.
    const std::string blob("\0\x01 picture \xff", 12);
    EXPECT_TRUE(package->add("images/a.png", blob));
    EXPECT_TRUE(package->add("b.txt", "first"));
    EXPECT_TRUE(package->add("b.txt", "second"));
    EXPECT_TRUE(package->add("empty", std::string_view()));
    EXPECT_EQ(package->read("empty"), "");
    EXPECT_EQ(package->read("images/a.png"), blob);
    EXPECT_EQ(package->read("b.txt"), "second");

    // Another reader sees nothing of the batch until it is flushed.
    auto reader = Package::open(file, Package::Access::ReadOnly);
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->contains("b.txt"));
    EXPECT_TRUE(package->flush());
    EXPECT_EQ(reader->read("b.txt"), "second");
    // Names come sorted, not in the order of adding, and b.txt is listed once although it was
    // added twice.
    EXPECT_EQ(reader->names(), (std::vector<std::string>{"b.txt", "empty", "images/a.png"}));

    EXPECT_TRUE(package->remove("b.txt"));
    EXPECT_FALSE(package->remove("b.txt"));
    EXPECT_FALSE(package->read("b.txt"));
    package.reset();  // closing commits what was not flushed

    LogCapture log;
    EXPECT_FALSE(reader->add("c.txt", "x"));
    EXPECT_EQ(log.errors.size(), 1u);
    reader.reset();
    // A fresh open shows that the removal of b.txt reached the file, though no flush followed it.
    auto again = Package::open(file, Package::Access::ReadWrite);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->names(), (std::vector<std::string>{"empty", "images/a.png"}));
}

TEST(Package, CompactGivesBackTheRoomOfRemovedEntries) {
    TempFolder folder;
    auto package = Package::create(folder.path() / "p.db");
    ASSERT_TRUE(package);
    const std::string big(200'000, 'x');
    for (int i = 0; i < 10; ++i) package->add("big" + std::to_string(i), big);
    // Flushed first, so that the size taken next includes the ten entries of 200,000 bytes, at
    // least 2,000,000 in all.
    ASSERT_TRUE(package->flush());
    const auto full = std::filesystem::file_size(package->path());
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(package->remove("big" + std::to_string(i)));
    ASSERT_TRUE(package->compact());
    EXPECT_LT(std::filesystem::file_size(package->path()) * 10, full);
    EXPECT_TRUE(package->names().empty());
}

TEST(Package, MissingOrDamagedFilesGiveNullAndOneLine) {
    TempFolder folder;
    folder.write("garbage.db", std::string(4096, 'g'));
    folder.write("empty.db", "");
    folder.write("folder.db/inside", "x");
    {
        // The inner scope closes the package before its file is copied.
        auto other = Package::create(folder.path() / "foreign.db");
        ASSERT_TRUE(other);
    }
    // A valid SQLite file that is no package of ours.
    std::filesystem::copy_file(folder.path() / "foreign.db", folder.path() / "copy.db");
    auto copy = folder.path() / "copy.db";
    {
        std::fstream bytes(copy, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(68);  // the header's application id
        bytes.write("\0\0\0\0", 4);
    }
    // In turn a missing file, bytes that are no database, a file of no length, a folder, and a
    // database with the wrong id. ReadWrite has to refuse the missing file too rather than make
    // it.
    for (const char* name : {"gone.db", "garbage.db", "empty.db", "folder.db", "copy.db"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Package::open(folder.path() / name, Package::Access::ReadOnly));
        EXPECT_FALSE(Package::open(folder.path() / name, Package::Access::ReadWrite));
        ASSERT_EQ(log.errors.size(), 2u);
        EXPECT_NE(log.errors[0].find(name), std::string::npos);
    }
    LogCapture log;
    EXPECT_FALSE(Package::create(folder.path() / "garbage.db" / "under-a-file.db"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Package, AWorkerWritesWhileTheRenderingThreadReads) {
    TempFolder folder;
    auto package = Package::create(folder.path() / "p.db");
    ASSERT_TRUE(package);
    package->add("steady", "here");
    package->flush();
    std::thread worker([&] {
        for (int i = 0; i < 500; ++i) package->add("entry" + std::to_string(i), std::string(100, 'a' + i % 26));
        package->flush();
    });
    // This entry was flushed before the worker started, so the answer must not depend on how far
    // the worker has come.
    for (int i = 0; i < 500; ++i) EXPECT_EQ(package->read("steady"), "here");
    worker.join();
    EXPECT_EQ(package->names().size(), 501u);
    // Entry 27 is filled with the letter 27 % 26 = 1 past 'a'. The second connection finds it
    // because the worker flushed before it ended.
    EXPECT_EQ(Package::open(package->path(), Package::Access::ReadOnly)->read("entry27"), std::string(100, 'b'));
}

TEST(Files, MountedPackagesAnswerBeforeFoldersInMountOrder) {
    TempFolder folder;
    folder.write("high/a.txt", "from folder");
    folder.write("high/only-folder.txt", "folder");
    auto downloaded = Package::create(folder.path() / "addres.db");
    auto packaged = Package::create(folder.path() / "package.db");
    downloaded->add("a.txt", "downloaded");
    packaged->add("a.txt", "packaged");
    packaged->add("b.txt", "packaged b");
    engine::Files::setResourceRoot(folder.path());
    engine::Files::setSearchPaths({"high"});
    // Mounted first, downloaded wins a.txt, which both packages and the folder hold. The entries
    // were not flushed; they are read through these same package objects.
    engine::Files::mount(downloaded);
    engine::Files::mount(packaged);

    EXPECT_EQ(engine::Files::read("a.txt"), "downloaded");
    EXPECT_EQ(engine::Files::read("b.txt"), "packaged b");
    EXPECT_EQ(engine::Files::read("only-folder.txt"), "folder");
    // An entry inside a package has no path of its own on disk, so locate hands back its name
    // unchanged.
    EXPECT_EQ(engine::Files::locate("b.txt"), std::filesystem::path("b.txt"));
    EXPECT_EQ(engine::Files::locate("only-folder.txt"), folder.path() / "high" / "only-folder.txt");
    EXPECT_EQ(engine::Files::mounted(folder.path() / "package.db"), packaged);

    engine::Files::unmount(folder.path() / "addres.db");
    EXPECT_EQ(engine::Files::read("a.txt"), "packaged");
    // The resource root itself is searched after the search paths.
    EXPECT_EQ(engine::Files::read("high/a.txt"), "from folder");

    LogCapture log;
    EXPECT_FALSE(engine::Files::read("gone.png"));
    ASSERT_EQ(log.errors.size(), 1u);
    // The one line names the places searched: the package still mounted and the search folder.
    EXPECT_NE(log.errors[0].find("package.db"), std::string::npos);
    EXPECT_NE(log.errors[0].find((folder.path() / "high").string()), std::string::npos);
    engine::Files::unmountAll();
    EXPECT_FALSE(engine::Files::exists("b.txt"));
}

TEST(Package, APackageBuiltByAnotherToolToTheDocumentedFormatOpens) {
    TempFolder folder;
    const auto file = folder.path() / "package.db";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database,
                           "PRAGMA application_id = 1112690000; PRAGMA user_version = 1;"
                           "CREATE TABLE entries (name TEXT PRIMARY KEY NOT NULL, bytes BLOB NOT NULL);"
                           "INSERT INTO entries VALUES ('images/ai/10000_1.png', x'89504e47');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    auto package = Package::open(file, Package::Access::ReadOnly);
    ASSERT_TRUE(package);
    // The blob's four bytes are 0x89 and the letters PNG.
    EXPECT_EQ(package->read("images/ai/10000_1.png"), "\x89PNG");
}
