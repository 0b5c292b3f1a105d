#include "game/services/Settings.h"

#include "engine/platform/TemporaryFolder.h"
#include "game/services/balance/BalanceWebApp.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testing;

namespace {

TEST(SettingsTest, ABrokenFileIsNamedButNeverQuoted) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.json";
    for (const char* text : {R"({"ads": {"sdkKey": "7e777)", R"({"ads": {"sdkKey": "7e777\q"}})",
                             R"({"ads": {"sdkKey": "7e777" x}})", R"({"ads": {"sdkKey": 7e777}})",
                             R"({"balance": {"baseAddress": "https://7e777)"
                             "\n}}",
                             R"({"balance": {"uploadUnitsId": ["7e777"]}})", R"({"balance": {"uploadId": "7e777"}})"}) {
        std::ofstream(file) << text;
        EXPECT_THAT([&] { Settings::Load(file); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("7e777")))))
            << text;
    }
}

TEST(SettingsTest, ADeploymentIdCannotLeadARequestElsewhere) {
    BalanceSettings settings{.baseAddress = "https://sheets.example/", .uploadUnitsId = "Ab-9_z"};
    const auto address = [&] { return AddressOf(BalanceEndpoint::UploadUnits, settings); };
    EXPECT_EQ(address(), "https://sheets.example/macros/s/Ab-9_z/exec");
    for (const char* id : {"..", "a/b", "a?b", "a#b", "%2e%2e", "a@b", "a\\b", "a\r\nHost: b"}) {
        settings.uploadUnitsId = id;
        EXPECT_THAT(address, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("uploadUnitsId"), Not(HasSubstr(id)))));
    }
}

} // namespace
