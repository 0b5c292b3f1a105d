#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

/// Sets an environment variable for the life of the object, or clears it for a null value.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        Set(value);
    }
    ~Variable() { Set(_old ? _old->c_str() : nullptr); }

private:
    void Set(const char* value) { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(TemporaryFolderTest, IsMadeWhereTheTestRunnerElseTheUserSaysAndLeavesNothing) {
    const TemporaryFolder outer;
    const std::filesystem::path runners = outer.Path() / "runner's", users = outer.Path() / "user's";
    std::filesystem::create_directory(runners);
    std::filesystem::create_directory(users);
    const Variable tmpdir("TMPDIR", users.c_str());

    for (const auto& [testTmpdir, expected] : {std::pair{runners.c_str(), runners}, {"", users}, {nullptr, users}}) {
        const Variable testRunners("TEST_TMPDIR", testTmpdir);
        {
            const TemporaryFolder first, second;
            EXPECT_EQ(first.Path().parent_path(), expected);
            EXPECT_NE(first.Path(), second.Path());
            std::ofstream(first.Path() / "picture.png") << "picture";
        }
        EXPECT_TRUE(std::filesystem::is_empty(expected));
    }
}
