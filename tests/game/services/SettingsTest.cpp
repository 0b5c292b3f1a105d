/*
 * Writes small settings files into a temporary folder, loads them and checks what is accepted and
 * how a refusal is worded. An error has to name the file or the setting at fault without repeating
 * the text that was found there. The last test holds the address built from a deployment id to the
 * same rule.
 */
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
    // The marker 7e777 stands at the spot that breaks: in a string cut short, beside a bad escape
    // or a stray letter, as a bare number beyond the range of a double, before a raw line break,
    // in a list where a string belongs, and under an unknown name.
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

TEST(SettingsTest, AHugeFileOrOneWithZeroBytesIsRefused) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.json";
    const std::string json = R"({"ads": {"platformName": "grid"}})";
    const std::size_t megabyte = 1 << 20;
    const auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };

    // Padded with spaces to exactly 1048576 bytes, the largest size that still loads.
    write(json + std::string(megabyte - json.size(), ' '));
    EXPECT_EQ(Settings::Load(file).ads.platformName, "grid");
    for (const auto& [text, reason] : {std::pair{json + std::string(megabyte, ' '), "larger than 1048576 bytes"},
                                       std::pair{json + std::string(1000, '\0'), "zero byte"},
                                       std::pair{json + std::string(1, '\0') + "x", "zero byte"}}) {
        write(text);
        EXPECT_THAT([&] { Settings::Load(file); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json: "), HasSubstr(reason))))
            << text.size();
    }
}

TEST(SettingsTest, ADeploymentIdCannotLeadARequestElsewhere) {
    BalanceSettings settings{.baseAddress = "https://sheets.example/", .uploadUnitsId = "Ab-9_z"};
    const auto address = [&] { return AddressOf(BalanceEndpoint::UploadUnits, settings); };
    EXPECT_EQ(address(), "https://sheets.example/macros/s/Ab-9_z/exec");
    // Put into the path unchecked, these ids could climb out of it, begin a query or a fragment,
    // or add a header line.
    for (const char* id : {"..", "a/b", "a?b", "a#b", "%2e%2e", "a@b", "a\\b", "a\r\nHost: b"}) {
        settings.uploadUnitsId = id;
        EXPECT_THAT(address, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("uploadUnitsId"), Not(HasSubstr(id)))));
    }
}

} // namespace
