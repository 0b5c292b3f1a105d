/*
 * Lets the monkey loose for a long stretch on each kind of save, with and without cheats. Soak
 * does the playing, and the test then checks that the monkey fought battles and pressed enough
 * different things for the run to mean something.
 */
#include "engine/base/Enum.h"
#include "tests/scenarios/endurance/Endurance.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/SaveEdits.h"
#include "tools/playtest/monkey/Soak.h"

#include <gmock/gmock.h>

namespace {

constexpr double Seconds = IsSanitized ? 600 : 1800;

/// The save to start from, and whether the cheats are on.
using Case = std::tuple<Career, bool>;

class MonkeyTest : public testing::TestWithParam<Case> {};

TEST_P(MonkeyTest, DoesNoHarm) {
    const auto [career, cheats] = GetParam();
    Playtest playtest({.launch = {.cheats = cheats}, .stored = {{SaveLoadService::SavesKey, TextOf(SaveAt(career))}}});

    const MonkeyReport report = Soak(playtest, Seconds, false);

    // A monkey that got nowhere would prove nothing.
    EXPECT_GT(report.battleSeconds, Seconds / 20);
    EXPECT_GT(report.presses.size(), 20);
}

// Three careers times cheats off and on make six runs. The suffix keeps the two runs of a career
// apart, since test names must be unique.
INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Combine(testing::ValuesIn(EnumValues<Career>()), testing::Bool()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return fmt::format("{}Save{}", ToString(std::get<Career>(info.param)),
                                                std::get<bool>(info.param) ? "WithCheats" : "");
                         });

} // namespace
