/*
 * Checks which folder a temporary folder is made in, as the environment names it, and that nothing
 * stays behind.
 */
#include "engine/platform/TemporaryFolder.h"

#include "tests/engine/platform/EnvironmentVariable.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(TemporaryFolderTest, IsMadeWhereTheTestRunnerElseTheUserSaysAndLeavesNothing) {
    const TemporaryFolder outer;
    const std::filesystem::path runners = outer.Path() / "runner's", users = outer.Path() / "user's";
    std::filesystem::create_directory(runners);
    std::filesystem::create_directory(users);
    const EnvironmentVariable tmpdir("TMPDIR", users.c_str());

    // A null value for TEST_TMPDIR makes the choice fall back to TMPDIR.
    for (const auto& [testTmpdir, expected] : {std::pair{runners.c_str(), runners}, {"", users}, {nullptr, users}}) {
        const EnvironmentVariable testRunners("TEST_TMPDIR", testTmpdir);
        {
            // The inner block ends both lives before the emptiness check, and the file makes the
            // removal recursive.
            const TemporaryFolder first, second;
            EXPECT_EQ(first.Path().parent_path(), expected);
            EXPECT_NE(first.Path(), second.Path());
            std::ofstream(first.Path() / "picture.png") << "picture";
        }
        EXPECT_TRUE(std::filesystem::is_empty(expected));
    }
}
