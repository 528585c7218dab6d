// The logo's first-run copy, made off the rendering thread, and its check of a package file before it opens it: a
// file cut short by a killed write is told from a whole one without the package reader's error lines.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/base/main_thread.h"
#include "game/core/host/device.h"
#include "game/core/storage/files.h"
#include "game/core/storage/res_config.h"
#include "game/features/update/logo_scene.h"
#include "game/ui/screen/tips.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/save_folders.h"
#include "tests/support/folders.h"
#include "tests/ui/pack_fixture.h"

namespace {

TEST(LogoPackages, TellsAWholePackageFromOneCutShort) {
    TempFolder folder;
    const auto whole = folder.path() / "addres.db";
    {
        auto package = engine::Package::create(whole);
        ASSERT_TRUE(package);
        for (int i = 0; i < 40; ++i) package->add("images/" + std::to_string(i) + ".png", std::string(3000, 'p'));
        ASSERT_TRUE(package->flush());
    }
    EXPECT_TRUE(LogoScene::looksWhole(whole));

    const auto size = std::filesystem::file_size(whole);
    const struct {
        const char* what;
        std::uintmax_t keep;
    } cuts[] = {{"cut to half", size / 2}, {"cut by one page", size - 4096}, {"cut to its header", 100}, {"empty", 0}};
    for (const auto& cut : cuts) {
        const auto copy = folder.path() / "cut.db";
        std::filesystem::copy_file(whole, copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(copy, cut.keep);
        EXPECT_FALSE(LogoScene::looksWhole(copy)) << cut.what;
    }
    EXPECT_FALSE(LogoScene::looksWhole(folder.write("text.db", std::string(8192, 'x'))));
    EXPECT_FALSE(LogoScene::looksWhole(folder.path() / "missing.db"));
}

// The built pack's "high/" files go to an empty save folder.
class LogoCopy : public PackTest {};

TEST_F(LogoCopy, CopiesOnAWorkerAndMountsOnTheRenderingThreadOnceTheCopiesAreIn) {
    namespace fs = std::filesystem;
    const TestSaveFolders folders;
    const fs::path save = folders.save();

    for (int start = 1; start <= 2; ++start) {
        const engine::Ref<LogoScene> logo(LogoScene::create());
        ASSERT_TRUE(logo);
        int mounted = 0;
        logo->CopyZpkRes([&] { ++mounted; });
        EXPECT_EQ(mounted, 0) << "the frame that starts the copy does not wait for it";
        EXPECT_FALSE(engine::Files::mounted(save / "addres.db"));
        settleUntil([this] { frame(); }, [&] { return mounted > 0; });
        ASSERT_EQ(mounted, 1) << "start " << start;
        for (const char* name : {"font.ttf", "package.db"}) {
            EXPECT_EQ(fs::file_size(save / "high" / name), fs::file_size(contentFolder() / "high" / name)) << name;
        }
        EXPECT_TRUE(engine::Files::mounted(save / "addres.db")) << "start " << start;
        EXPECT_EQ(engine::Files::removeUnfinished(folders.storage.path()), 0u) << "no temporary is left";
        engine::Files::unmountAll();
        // A copy cut short by a killed write is made again on the next start.
        fs::resize_file(save / "high" / "font.ttf", 100);
    }
}

// A damaged package of downloads takes everything inside the save folder with it, and only that: the resource
// settings and what the application holds stay.
TEST_F(LogoCopy, ADamagedPackageEmptiesTheSaveFolderAlone) {
    namespace fs = std::filesystem;
    const TestSaveFolders folders;
    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "10002");
    PlistHandler::sharedConfig()->saveDataToFile();
    const fs::path save = folders.save();
    fs::create_directories(save / "high" / "radio");
    for (const char* name : {"addres.db", "plist.txt", "high/radio/chime.mp3"}) {
        std::ofstream(save / name, std::ios::binary) << std::string(8192, 'x');
    }

    const engine::Ref<LogoScene> logo(LogoScene::create());
    ASSERT_TRUE(logo);
    int mounted = 0;
    logo->CopyZpkRes([&] { ++mounted; });
    settleUntil([this] { frame(); }, [&] { return mounted > 0; });
    ASSERT_EQ(mounted, 1);
    EXPECT_TRUE(LogoScene::looksWhole(save / "addres.db"));
    EXPECT_FALSE(fs::exists(save / "plist.txt"));
    EXPECT_FALSE(fs::exists(save / "high" / "radio" / "chime.mp3"));
    EXPECT_TRUE(fs::exists(folders.writable.path() / "res_config.plist"));
    EXPECT_EQ(PlistHandler::sharedConfig()->getPath("current_assets_version_code"), "10002");
    engine::Files::unmountAll();
}

// The logo scene takes the waiting spinner with it.
TEST_F(LogoCopy, GoingHidesTheWaitingSpinner) {
    engine::Ref<LogoScene> logo(LogoScene::create());
    ASSERT_TRUE(logo);
    UITipsWaiting::showUI(15);
    ASSERT_NE(UITipsWaiting::shown(), nullptr);
    logo = nullptr;
    engine::drainPool();
    EXPECT_EQ(UITipsWaiting::shown(), nullptr);
}

}  // namespace
