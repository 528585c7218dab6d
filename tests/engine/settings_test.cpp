/*
 * Writes typed values to a plist in a temporary folder and reads them back through a second store,
 * so that the answers come from the file and not from memory. Values set on a store stay in memory
 * until flush or the destructor writes them. Damaged input and the shared instance are tested the
 * same way, through what a save leaves on disk.
 */
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/assets/settings.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

using engine::Settings;

TEST(Settings, TypedValuesReachTheFileOnlyAtFlush) {
    // Declared before the stores and so destroyed after them: a store may still write in its
    // destructor.
    TempFolder folder;
    const auto file = folder.path() / "settings.plist";
    {
        Settings store(file);
        EXPECT_EQ(store.getInt("missing", 7), 7);
        EXPECT_EQ(store.getString("missing", "none"), "none");
        store.setBool("music", false);
        store.setInt("level", -12);
        // Neither 0.3f nor a third is a short decimal, so the exact comparisons below need enough
        // digits in the file.
        store.setFloat("volume", 0.3f);
        store.setDouble("ratio", 1.0 / 3);
        store.setString("current_assets_version_code", "10005");
        store.setString("name", "a <b> & c");
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_TRUE(store.flush());
        store.setInt("level", 13);  // left for the destructor
    }
    Settings store(file);
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getInt("level"), 13);
    EXPECT_EQ(store.getFloat("volume"), 0.3f);
    EXPECT_EQ(store.getDouble("ratio"), 1.0 / 3);
    EXPECT_EQ(store.getString("name"), "a <b> & c");
    // Stored text reads as a number, and a number as text.
    EXPECT_EQ(store.getInt("current_assets_version_code"), 10005);
    EXPECT_EQ(store.getString("level"), "13");
    // Text that is no number gives the caller's default.
    EXPECT_EQ(store.getInt("name", -1), -1);
    store.setDouble("huge", 1e12);
    // 1e12 is beyond a 32-bit int's 2147483647, so the default comes back, not a wrapped number.
    EXPECT_EQ(store.getInt("huge", -1), -1);

    store.remove("name");
    EXPECT_FALSE(store.contains("name"));
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(Settings(file).contains("name"));
}

TEST(Settings, ADamagedFileGivesAnEmptyStoreThatSavesCleanly) {
    TempFolder folder;
    const auto file = folder.write("settings.plist", "<plist><dict><key>a</key>");
    // In place before the store is built, because loading logs the error.
    LogCapture log;
    Settings store(file);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(file.string()), std::string::npos);
    EXPECT_FALSE(store.contains("a"));
    store.setString("a", "b");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(Settings(file).getString("a"), "b");
    // Still the one error: neither the save nor reopening the rewritten file added another.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Settings, TheSharedStoreLivesInTheWritableFolder) {
    TempFolder folder;
    engine::Files::setWritablePath(folder.path() / "state");
    auto& store = Settings::shared();
    EXPECT_EQ(&store, &Settings::shared());
    EXPECT_EQ(store.file(), folder.path() / "state" / "settings.plist");
    store.setInt("x", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "state" / "settings.plist"));
}
