/*
 * Runs the Python table builder as a separate process on small source folders and checks its exit
 * status, its message and whether a database file results. A case writes a schema and row files
 * into a TempFolder and passes it to buildTables, which reports 0 for a good build and 3 for a
 * BuildError.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "tests/support/folders.h"

namespace {

// The pack's sources sit beside the build folder's parent (build/<preset>/ under the checkout).
std::filesystem::path contentSources() {
    return contentFolder().parent_path().parent_path().parent_path() / "content";
}

struct Outcome {
    int status;
    std::string output;
};

Outcome buildTables(const TempFolder& folder) {
    // Python started with -c looks for modules in the current folder, so the cd is what lets it
    // find the builder package. Status 3 tells a BuildError from another uncaught exception, which
    // exits with 1. The paths sit in single quotes and must not contain one.
    const std::string command = fmt::format(
        "cd '{}' && /usr/bin/python3 -c 'import sys; from builder.tables import build_tables; "
        "from builder.context import BuildError\n"
        "try:\n    build_tables(sys.argv[1], sys.argv[2])\n"
        "except BuildError as error:\n    print(error); sys.exit(3)' '{}' '{}' 2>&1",
        contentSources().string(), (folder.path() / "tables").string(), (folder.path() / "out.db").string());
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    // Releasing first keeps the deleter from closing the pipe a second time. The result is a wait
    // status, from which WEXITSTATUS takes the exit code.
    const int status = pclose(pipe.release());
    return {WEXITSTATUS(status), output};
}

// The arrow makes a column refer to a key of another table.
constexpr std::string_view kSchema = R"(
t_skill:
  key: f_id
  columns:
    - f_id int
    - f_name text
t_skill_active:
  key: f_id
  columns:
    - f_id int
    - f_skill_id int -> t_skill
)";

}  // namespace

TEST(TableBuilder, BadRowsNameTheFileAndTheName) {
    struct Case {
        std::string rows;
        std::vector<std::string> named;
    };
    // In order: an unknown column, a repeated key, a reference to a missing skill 7, an unknown
    // table and a text in an int column.
    const std::vector<Case> cases = {
        {"t_skill:\n- {f_id: 1, f_colour: 2}\n", {"skills.yaml", "f_colour"}},
        {"t_skill:\n- {f_id: 1}\n- {f_id: 1}\n", {"skills.yaml", "f_id 1"}},
        {"t_skill:\n- {f_id: 1}\nt_skill_active:\n- {f_id: 1, f_skill_id: 7}\n", {"skills.yaml", "f_skill_id", "7"}},
        {"t_skil:\n- {f_id: 1}\n", {"skills.yaml", "t_skil"}},
        {"t_skill:\n- {f_id: one}\n", {"skills.yaml", "f_id", "one"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("tables/schema.yaml", kSchema);
        folder.write("tables/heroes/skills.yaml", c.rows);
        const Outcome outcome = buildTables(folder);
        EXPECT_EQ(outcome.status, 3) << c.rows << outcome.output;
        for (const std::string& name : c.named)
            EXPECT_NE(outcome.output.find(name), std::string::npos) << outcome.output;
        // A refused build must not leave a database behind.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.db"));
    }
}

TEST(TableBuilder, GoodRowsFromYamlAndCsvWithDefaults) {
    TempFolder folder;
    folder.write("tables/schema.yaml", kSchema);
    folder.write("tables/heroes/skills.yaml", "t_skill:\n- {f_id: 1, f_name: Strike}\n- {f_id: 2}\n");
    // A CSV file holds columns and rows alone, so its table comes from the file name. Row 2 refers
    // to skill 0, which does not exist, and still passes: 0 means no reference.
    folder.write("tables/heroes/t_skill_active.csv", "f_id,f_skill_id\n1,2\n2,0\n");
    const Outcome outcome = buildTables(folder);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "out.db"));
}
