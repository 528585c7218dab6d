/*
 * Runs the storage helpers on real temporary folders: creating, copying and wiping, the version
 * check on downloads, zip listings, digests and sealed files. The wipe tests steer the code
 * through process-wide state, namely the storage path and package name in Utils, the writable path
 * of the engine and the shared config of PlistHandler. They clear the paths and the config again
 * at the end, because the temporary folders behind them disappear with the test.
 */
#include "game/core/storage/files.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

#include "engine/assets/files.h"
#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/host/device.h"
#include "game/core/storage/res_config.h"
#include "game/core/storage/sealed_file.h"
#include "tests/support/folders.h"

namespace fs = std::filesystem;

namespace {

// The last part of the path is taken as a file name, so only the folders before it are made.
// Folders that already exist count as success.
TEST(Files, CreateFolderMakesTheFoldersOfAPathAndNoFile) {
    TempFolder folder;
    const std::string path = (folder.path() / "one/two/file.txt").string();
    EXPECT_EQ(Utils::createFolder(path), 0);
    EXPECT_TRUE(fs::is_directory(folder.path() / "one/two"));
    EXPECT_FALSE(fs::exists(folder.path() / "one/two/file.txt"));
    EXPECT_EQ(Utils::createFolder(path), 0);
    // A plain file stands where a folder is needed, so the path cannot be made and the call
    // reports -1.
    folder.write("blocked", "a file where a folder should go");
    EXPECT_EQ(Utils::createFolder((folder.path() / "blocked/x/y").string()), -1);
}

TEST(Files, ACopyReadsThroughTheSearchPathsAndWritesWholeIntoNewFolders) {
    TempFolder pack, save;
    // The length is given because of the zero byte in the middle: 5 + 1 + 4 = 10 bytes. A copy
    // that treated the content as a C string would stop after "bytes".
    pack.write("high/notes.txt", std::string("bytes\0kept", 10));
    engine::Files::setSearchPaths({pack.path()});
    const fs::path target = save.path() / "a/b/notes.txt";
    Utils::copyFile("high/notes.txt", target.string());
    EXPECT_EQ(engine::Files::readAt(target), std::string("bytes\0kept", 10));
    // A missing source must not leave an empty target behind.
    Utils::copyFile("high/missing.txt", (save.path() / "missing.txt").string());
    EXPECT_FALSE(fs::exists(save.path() / "missing.txt"));
    engine::Files::setSearchPaths({});
}

TEST(Files, TheWipeEmptiesFoldersFollowsNoLinkAndNeedsARoot) {
    TempFolder save, outside;
    save.write("a.db", "x");
    save.write("sub/b.db", "y");
    outside.write("keep.txt", "precious");
    // If the wipe went through this link, it would delete keep.txt in the other folder.
    fs::create_directory_symlink(outside.path(), save.path() / "link");
    testing::internal::CaptureStdout();
    Utils::removefile(save.path().string(), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(fs::exists(save.path() / "a.db"));
    EXPECT_FALSE(fs::exists(save.path() / "sub/b.db"));
    EXPECT_TRUE(fs::is_directory(save.path() / "sub"));
    EXPECT_TRUE(fs::exists(outside.path() / "keep.txt"));
    // The wipe prints what it walks through, with a folder's entries indented below its name.
    EXPECT_NE(printed.find("sub/\n    b.db\n"), std::string::npos) << printed;

    // With no storage root the save folder is empty: nothing at all is deleted, least of all the working folder.
    const fs::path before = fs::current_path();
    // The working folder is moved to the one holding keep.txt, so a wipe that took the empty path
    // for the current folder would show up as its loss.
    fs::current_path(outside.path());
    Utils::m_strSDcardPath.clear();
    EXPECT_EQ(Utils::getSaveFilePath(), "");
    Utils::removefile(Utils::getSaveFilePath(), 0);
    Utils::deleteSdCardResource();
    EXPECT_TRUE(fs::exists(outside.path() / "keep.txt"));
    // Has to happen before the temporary folder that is now the working folder is removed.
    fs::current_path(before);
}

TEST(Files, DownloadedResourcesOlderThanThePackageAreWiped) {
    // One version on each side of the limit: 9999 is wiped, 10001 is kept.
    for (const char* version : {"9999", "10001"}) {
        TempFolder storage, writable;
        Utils::m_strSDcardPath = storage.path().string() + "/";
        Utils::m_strPackageName = "org.example.game";
        engine::Files::setWritablePath(writable.path());
        // The save folder is built from the storage path, "Android/data/", the package name and
        // "/assets/"; the file is put where getSaveFilePath must then find it.
        storage.write("Android/data/org.example.game/assets/addres.db", "packages");
        // Keeps the version set in the previous pass from carrying over into this one.
        PlistHandler::deletePlistContent();
        PlistHandler::sharedConfig()->setContent("current_assets_version_code", version);
        PlistHandler::sharedConfig()->saveDataToFile();
        Utils::deleteSdCardResource();
        const bool kept = std::string(version) == "10001";
        EXPECT_EQ(fs::exists(Utils::getSaveFilePath() + "addres.db"), kept) << version;
        // The saved config shares the fate of the downloads, or it would go on naming a version
        // that is no longer there.
        EXPECT_EQ(fs::exists(writable.path() / "res_config.plist"), kept) << version;
        PlistHandler::deletePlistContent();
        engine::Files::setWritablePath({});
    }
    Utils::m_strSDcardPath.clear();
}

TEST(Files, AFirstStartWithoutASaveFolderWipesQuietly) {
    TempFolder storage, writable;
    Utils::m_strSDcardPath = storage.path().string() + "/";
    Utils::m_strPackageName = "org.example.game";
    engine::Files::setWritablePath(writable.path());
    PlistHandler::deletePlistContent();
    ASSERT_FALSE(fs::exists(Utils::getSaveFilePath()));
    // A missing save folder is normal on a first start, so the wipe must not report it as an
    // error.
    testing::internal::CaptureStderr();
    Utils::deleteSdCardResource();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    PlistHandler::deletePlistContent();
    engine::Files::setWritablePath({});
    Utils::m_strSDcardPath.clear();
}

TEST(Files, AWipeForgetsTheVersionOfWhatItWiped) {
    // The package of downloads is lost while the store of versions, already read, still names the update in it: the
    // store must not save that version again, or no update check would bring the update back.
    TempFolder storage, writable;
    Utils::m_strSDcardPath = storage.path().string() + "/";
    Utils::m_strPackageName = "org.example.game";
    engine::Files::setWritablePath(writable.path());
    PlistHandler::deletePlistContent();
    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "10002");
    PlistHandler::sharedConfig()->saveDataToFile();
    // Only a loose download is written and no addres.db. The version 10002 alone would not cause a
    // wipe, as 10001 shows in the test above; the absent database does.
    storage.write("Android/data/org.example.game/assets/high/radio/chime.mp3", "downloaded");
    Utils::deleteSdCardResource();
    EXPECT_FALSE(fs::exists(Utils::getSaveFilePath() + "high/radio/chime.mp3"));
    EXPECT_NE(PlistHandler::sharedConfig()->getPath("current_assets_version_code"), "10002");
    // Saving and then reading afresh shows that the old version is gone from the file as well as
    // from memory.
    PlistHandler::sharedConfig()->saveDataToFile();
    PlistHandler::deletePlistContent();
    EXPECT_NE(PlistHandler::sharedConfig()->getPath("current_assets_version_code"), "10002");
    PlistHandler::deletePlistContent();
    engine::Files::setWritablePath({});
    Utils::m_strSDcardPath.clear();
}

TEST(Files, ZipEntriesByPrefixAndFileDigests) {
    TempFolder folder;
    const std::string path = (folder.path() / "update.zip").string();
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const char* name : {"ui/a.png", "ui/b.png", "uiextra/c.png", "top.txt"}) {
        zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, "x", 1);
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    std::vector<std::string> names;
    // The slash belongs to the prefix and keeps uiextra/c.png out; an empty prefix matches all
    // four entries.
    EXPECT_TRUE(Utils::getZipContentName(path, names, "ui/"));
    EXPECT_EQ(names, (std::vector<std::string>{"ui/a.png", "ui/b.png"}));
    names.clear();
    EXPECT_TRUE(Utils::getZipContentName(path, names, ""));
    EXPECT_EQ(names.size(), 4u);
    EXPECT_FALSE(Utils::getZipContentName((folder.path() / "none.zip").string(), names, ""));

    const fs::path text = folder.write("abc.txt", "abc");
    // The well-known MD5 digest of "abc". A file that cannot be read gives an empty text instead
    // of a digest.
    EXPECT_EQ(Utils::getFileMd5WithFile(text.string()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::getFileMd5WithFile((folder.path() / "missing").string()), "");
}

TEST(Files, SealedSecretsReadBackOnlyWithTheirOwnKeyAndStayPrivate) {
    TempFolder folder;
    const fs::path file = folder.path() / "account.bin", key = folder.path() / "account.key";
    EXPECT_FALSE(SealedFile::read(file, key));
    // lost separates an account that was never stored from one that is stored but cannot be read;
    // read fails in both cases.
    EXPECT_FALSE(SealedFile::lost(file, key)) << "never written";
    ASSERT_TRUE(SealedFile::write(file, key, "name*secret"));
    ASSERT_TRUE(SealedFile::write(file, key, "name*changed"));
    EXPECT_EQ(SealedFile::read(file, key), "name*changed");
    // Both files are readable and writable by their owner and by nobody else.
    for (const fs::path& written : {file, key})
        EXPECT_EQ(fs::status(written).permissions(), fs::perms::owner_read | fs::perms::owner_write) << written;
    // Two writes leave just the sealed file and its key, with no temporary file beside them.
    EXPECT_EQ(engine::Files::listFiles(folder.path())->size(), 2u);

    const std::string sealed = *engine::Files::readAt(file);
    EXPECT_EQ(sealed.find("changed"), std::string::npos);
    std::string flipped = sealed;
    // Changing a single bit of the last byte must be enough for the read to fail.
    flipped.back() = static_cast<char>(flipped.back() ^ 1);
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c : {Case{"flipped", flipped}, Case{"cut short", sealed.substr(0, 10)}, Case{"empty", ""}}) {
        // Only the sealed file is replaced and the key stays as it was, so the failure comes from
        // the content.
        folder.write("account.bin", c.bytes);
        EXPECT_FALSE(SealedFile::read(file, key)) << c.what;
        EXPECT_TRUE(SealedFile::lost(file, key)) << c.what;
    }
    ASSERT_TRUE(SealedFile::write(file, key, "name*again"));
    EXPECT_FALSE(SealedFile::lost(file, key));
    // The reverse case: the sealed file is intact, but the key no longer belongs to it.
    folder.write("account.key", "another key");
    EXPECT_FALSE(SealedFile::read(file, key));
    EXPECT_TRUE(SealedFile::lost(file, key)) << "another key";
    fs::remove(key);
    EXPECT_TRUE(SealedFile::lost(file, key)) << "no key";
    // Writing again makes a fresh key, and the account reads back.
    ASSERT_TRUE(SealedFile::write(file, key, "name*again"));
    EXPECT_EQ(SealedFile::read(file, key), "name*again");
    EXPECT_FALSE(SealedFile::lost(file, key));
}

}  // namespace
