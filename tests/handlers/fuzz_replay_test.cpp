/*
 * Feeds the saved inputs of the findings folder one by one through fuzzDispatch, which empties the
 * model before each, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/files.h"

#include "tests/handlers/fuzz_target.h"

namespace {

// Every input the fuzzer once failed on still runs through without a fault.
TEST(FuzzFindings, ReplayWithoutFault) {
    auto folder = fuzzFindingsFolder();
    // Stops the test here, as directory_iterator throws on a missing folder.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders and dotfiles are not inputs.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
        const std::string bytes = engine::Files::readAt(entry.path()).value_or("");
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(fuzzDispatch(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        ++replayed;
    }
    RecordProperty("replayed", replayed);
}

}  // namespace
