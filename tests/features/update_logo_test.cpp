// The logo's check of a package file before it opens it: a file cut short by a killed write is told from a whole
// one without the package reader's error lines.
#include <gtest/gtest.h>

#include "engine/assets/package.h"
#include "game/features/update/logo_scene.h"
#include "tests/support/folders.h"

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

}  // namespace
