// What the update check compares and shows while it installs: the version it starts from, and how far unpacking
// has come.
#include <gtest/gtest.h>
#include <zip.h>

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "game/core/storage/res_config.h"
#include "game/features/update/file_list.h"
#include "game/features/update/update_archive.h"
#include "game/features/update/update_scene.h"
#include "tests/support/folders.h"

namespace {

// Without the file list no update has been installed in the save folder, whatever the recorded version says.
TEST(UpdateInstalledVersion, IsThePackagedOneUntilAnUpdateHasLeftItsFileList) {
    TempFolder save;
    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "10005");
    EXPECT_EQ(UpdateScene::installedVersion(save.path()), "10001");
    save.write(FileList::kFileName, "high/kx5_gamedata");
    EXPECT_EQ(UpdateScene::installedVersion(save.path()), "10005");
    PlistHandler::deletePlistContent();
}

// The version an update records stays the saved one when its file cannot be written: what the login shows is what
// the next start reads.
TEST(UpdateRecordedVersion, StaysTheSavedOneWhenItsFileCannotBeWritten) {
    TempFolder save;
    const std::filesystem::path writable = engine::Files::writablePath();
    engine::Files::setWritablePath(save.path());
    PlistHandler::deletePlistContent();
    ASSERT_TRUE(PlistHandler::sharedConfig()->store({{"current_assets_version_code", "10002"}}));
    // The next write's new bytes go before its rename, as a full or failing disk would lose them.
    engine::Files::setWriteWatch([&save](const std::filesystem::path&) {
        for (const auto& file : std::filesystem::directory_iterator(save.path())) {
            if (file.path().filename().string().find(".unfinished-") != std::string::npos)
                std::filesystem::remove(file.path());
        }
    });
    EXPECT_FALSE(PlistHandler::sharedConfig()->store(
        {{"current_assets_version_code", "10003"}, {"last_version", "10003"}}));
    engine::Files::setWriteWatch(nullptr);
    EXPECT_EQ(Utils::getCurrentAssetsVersionCode(), "10002");
    PlistHandler::deletePlistContent();
    EXPECT_EQ(Utils::getCurrentAssetsVersionCode(), "10002") << "as the next start reads it";
    engine::Files::setWritablePath(writable);
    PlistHandler::deletePlistContent();
}

// Every hundredth entry reports the share of entries reached, (i + 1) / n, in whole percent.
TEST(UpdateUnpacking, ReportsItsProgressEveryHundredEntries) {
    TempFolder folder;
    const std::filesystem::path zipPath = folder.path() / "update.zip";
    zipFile zip = zipOpen(zipPath.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (int i = 0; i < 250; ++i) {
        const std::string name = fmt::format("assets/high/images/p{}.png", i);
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6),
                  ZIP_OK);
        zipWriteInFileInZip(zip, name.data(), static_cast<unsigned>(name.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    const std::filesystem::path storage = folder.path() / "storage";
    std::filesystem::create_directories(storage / "high");
    std::vector<int> reports;
    UpdateArchive::Limits limits;
    limits.unpacked = [&reports](int percent) { reports.push_back(percent); };
    const auto outcome = UpdateArchive::applyToFile(zipPath, storage, storage / "addres.db", "", limits);
    ASSERT_EQ(outcome.result, UpdateArchive::Result::Applied) << outcome.entry;
    EXPECT_EQ(reports, (std::vector<int>{0, 40, 80}));
    EXPECT_EQ(engine::Package::open(storage / "addres.db", engine::Package::Access::ReadOnly)->read("images/p249.png"),
              "assets/high/images/p249.png");
}

}  // namespace
