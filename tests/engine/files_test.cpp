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
    EXPECT_FALSE(engine::Files::tryRead("gone.png"));
    EXPECT_EQ(log.errors.size(), 1u);
}
