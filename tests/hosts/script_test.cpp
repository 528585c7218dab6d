/*
 * Checks the play script reader, from raw text to a list of lines that each hold an origin, a
 * command, the rest and its words. Included files are expanded in place, and takeSetup then splits
 * the leading setup lines off the parsed script. A failure is left in the script's error field, so
 * the tests look there before they trust the lines.
 */
#include <gtest/gtest.h>

#include "hosts/driver/script.h"
#include "tests/support/folders.h"

using hosts::parseScript;

namespace {

// Flattens each line to "origin command|rest", so one comparison covers order, numbering and text.
// The bar shows an empty rest too, as in "back|".
std::vector<std::string> commandsOf(const hosts::Script& script) {
    std::vector<std::string> out;
    for (const auto& line : script.lines) out.push_back(line.origin + " " + line.command + "|" + line.rest);
    return out;
}

}  // namespace

TEST(Script, KeepsSelectorsAndTextWhileDroppingCommentsAndBlankLines) {
    const auto script = parseScript(
        "# a comment\n"
        "\n"
        "tap SampleRow#2   # the second row\n"
        "  expect Title  Two  words \r\n"
        "drag 1 2 3 4 0.5\n",
        "s.play", ".");
    ASSERT_FALSE(script.error);
    EXPECT_EQ(commandsOf(script),
              (std::vector<std::string>{"s.play:3 tap|SampleRow#2", "s.play:4 expect|Title  Two  words",
                                        "s.play:5 drag|1 2 3 4 0.5"}));
    EXPECT_EQ(script.lines[2].words, (std::vector<std::string>{"1", "2", "3", "4", "0.5"}));
}

TEST(Script, IncludesInPlaceRelativeToTheIncludingFile) {
    TempFolder folder;
    folder.write("parts/inner.play", "back\ninclude deeper/last.play\n");
    folder.write("parts/deeper/last.play", "run 1\n");
    const auto script = parseScript("wait A\ninclude parts/inner.play\nwait B\n", "outer.play", folder.path());
    ASSERT_FALSE(script.error) << *script.error;
    // The include itself leaves no line but keeps its number, so the outer file goes on at 3.
    EXPECT_EQ(commandsOf(script), (std::vector<std::string>{"outer.play:1 wait|A", "inner.play:1 back|",
                                                            "last.play:1 run|1", "outer.play:3 wait|B"}));
}

TEST(Script, RefusesMissingAndEndlessIncludes) {
    TempFolder folder;
    // A file that includes itself must end in the depth error instead of recursing forever.
    folder.write("loop.play", "include loop.play\n");
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait A\ninclude nowhere.play\n", "s.play:2: cannot read"},
        {"include\n", "s.play:1: include needs a file"},
        {"include loop.play\n", "includes nest too deep"},
    };
    for (const auto& c : cases) {
        const auto script = parseScript(c.text, "s.play", folder.path());
        ASSERT_TRUE(script.error) << c.text;
        EXPECT_NE(script.error->find(c.error), std::string::npos) << *script.error;
    }
}

TEST(Script, TakesTheSetupAtTheHeadAndRefusesItLater) {
    TempFolder folder;
    auto script = parseScript("setup platform 3\nsetup server cut-download 10\nwait A\n", "s.play", folder.path());
    // Removes the setup lines from the script it is given, so only "wait A" is left below.
    const auto setup = takeSetup(script);
    ASSERT_EQ(setup.size(), 2u);
    EXPECT_EQ(setup[1].rest, "server cut-download 10");
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.lines[0].command, "wait");
    EXPECT_FALSE(script.error);

    auto late = parseScript("wait A\nsetup platform 1\n", "s.play", folder.path());
    // A setup after another command is not returned; it sets the script's error instead.
    EXPECT_TRUE(takeSetup(late).empty());
    ASSERT_TRUE(late.error);
    EXPECT_NE(late.error->find("s.play:2: setup belongs before"), std::string::npos) << *late.error;
}
