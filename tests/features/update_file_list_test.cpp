// The save folder's file list: what updates write there, and the start's fetching of listed files that have gone.
#include <gtest/gtest.h>

#include <fstream>

#include "game/features/update/file_list.h"
#include "tests/support/folders.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileList, MergesSortedWithoutDoublesAndReadsWhatEarlierListsWrote) {
    TempFolder folder;
    // The old list ends in a line break and an empty entry, and neither may survive the merge.
    // high/b.mp3 is in both lists and comes out once.
    folder.write("plist.txt", "high/b.mp3,high/kx5_gamedata\r\n,");
    ASSERT_TRUE(FileList::merge(folder.path(), {"high/a.mp3", "high/b.mp3"}));
    EXPECT_EQ(readFile(folder.path() / "plist.txt"), "high/a.mp3,high/b.mp3,high/kx5_gamedata");
    EXPECT_EQ(FileList::read(folder.path()),
              (std::vector<std::string>{"high/a.mp3", "high/b.mp3", "high/kx5_gamedata"}));
    // Nothing of the temporary name stays.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "plist.txt.part"));
}

TEST(FileList, PendingIsWhatIsMissingAndNeverAPlaceOutsideTheFolder) {
    TempFolder folder;
    folder.write("high/here.mp3", "x");
    // Of the six names, here.mp3 exists and three lead outside: high/../../up.txt climbs two
    // levels from high, so it ends one above the folder. That leaves two, in list order.
    folder.write("plist.txt", "high/here.mp3,high/gone.mp3,../outside.txt,/etc/passwd,high/../../up.txt,high/also.mp3");
    EXPECT_EQ(FileList::pending(folder.path()), (std::vector<std::string>{"high/gone.mp3", "high/also.mp3"}));

    std::vector<std::string> asked;
    const auto left =
        FileList::fetchPending(folder.path(), [&](const std::string& name, const std::filesystem::path& target) {
            asked.push_back(name);
            // A false answer puts the name into the returned list.
            if (name == "high/also.mp3") return false;
            std::ofstream(target) << "fetched";
            return true;
        });
    EXPECT_EQ(asked, (std::vector<std::string>{"high/gone.mp3", "high/also.mp3"}));
    EXPECT_EQ(left, std::vector<std::string>{"high/also.mp3"});
    EXPECT_EQ(readFile(folder.path() / "high/gone.mp3"), "fetched");
    // The next start asks only for the one still missing.
    EXPECT_EQ(FileList::pending(folder.path()), std::vector<std::string>{"high/also.mp3"});
}

TEST(FileList, AForgottenNameLeavesTheListAndTheOthersStay) {
    TempFolder folder;
    folder.write("plist.txt", "high/a.mp3,high/radio/up,high/b.mp3");
    ASSERT_TRUE(FileList::forget(folder.path(), "high/radio/up"));
    EXPECT_EQ(FileList::read(folder.path()), (std::vector<std::string>{"high/a.mp3", "high/b.mp3"}));
    // Forgetting a name that is not listed still succeeds and changes nothing.
    ASSERT_TRUE(FileList::forget(folder.path(), "high/none.mp3"));
    EXPECT_EQ(FileList::read(folder.path()), (std::vector<std::string>{"high/a.mp3", "high/b.mp3"}));
}

TEST(FileList, NoListMeansNothingPending) {
    TempFolder folder;
    EXPECT_TRUE(FileList::read(folder.path()).empty());
    EXPECT_TRUE(FileList::pending(folder.path()).empty());
}

}  // namespace
