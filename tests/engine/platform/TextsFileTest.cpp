#include "engine/platform/TextsFile.h"

#include "engine/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The data folder is the player's to name, and its name reaches the log when the file cannot be written.
TEST(TextsFileTest, AFailureNamesTheFileQuoted) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path() / "data\x1b[2J\n12:00:00.000 error: forged";
    // A folder that holds something cannot be replaced by the file.
    std::filesystem::create_directories(folder / "unsaved.db");
    std::ofstream(folder / "unsaved.db" / "in the way");

    const auto failure = [&](auto attempt) {
        try {
            attempt();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    const auto quoted = AllOf(HasSubstr(R"(data\u001b[2J\n12:00:00.000 error: forged/unsaved.db)"),
                              Not(HasSubstr("\x1b")), Not(HasSubstr("\n")));
    EXPECT_THAT(failure([&] { WriteTextsFile(folder / "unsaved.db", {{{"a", "b"}}, 1}); }), quoted);
    EXPECT_THAT(failure([&] { RemoveTextsFile(folder / "unsaved.db"); }), quoted);
}

} // namespace
