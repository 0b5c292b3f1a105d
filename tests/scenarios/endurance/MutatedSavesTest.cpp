/*
 * Starts the game from damaged saves and checks that it keeps the text it could not use, then
 * stays playable without new errors. Each seed picks two saves, damages one or both, and hands
 * them to Play, which loads them, visits the pages, fights and ends a battle. All random choices
 * come from the seed, so a failing case can be repeated from its number.
 */
#include "engine/base/Record.h"
#include "game/core/SaveMigration.h"
#include "game/signals/BattleSignals.h"
#include "tests/scenarios/endurance/Endurance.h"
#include "tests/scenarios/endurance/SaveMutator.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/SaveEdits.h"
#include "tools/playtest/autoplay/Recovery.h"
#include "tools/playtest/monkey/Monkey.h"

#include <gmock/gmock.h>

namespace {

constexpr int Series = IsSanitized ? 8 : 20;
// In full that is 20 * 50 = 1000 seeds; under the sanitizers it is 8 * 4 = 32.
constexpr int SavesInASeries = IsSanitized ? 4 : 50;

// Only a RecordError counts as unreadable. Other exceptions pass through and fail the test.
bool IsReadable(const std::string& text) {
    try {
        ParseSave(text);
        return true;
    } catch (const RecordError&) {
        return false;
    }
}

// The space after the key in the pattern keeps a key from matching a longer one that begins with
// it.
bool SaysItReplaced(const Playtest& playtest, std::string_view key) {
    return std::ranges::any_of(playtest.Errors(), [&](const std::string& error) {
        return error.starts_with(fmt::format("Save data from key {} ", key));
    });
}

class MutatedSavesTest : public testing::TestWithParam<int> {
protected:
    /// Every other one is of an earlier version.
    std::string AnyText(Random& random) const {
        constexpr int Latest = SaveMigration::LatestVersion;
        const SaveData& save = random.Pick(_saves);
        // Range leaves out its end, so half of the 2 * Latest draws lie below Latest and the other
        // half are cut down to it.
        return TextOfVersion(save, std::min(random.Range(0, 2 * Latest), Latest));
    }

    static void Play(int seed, const std::string& text, const std::string& oldText) {
        Playtest playtest({.seed = static_cast<std::uint64_t>(seed),
                           .stored = {{SaveLoadService::SavesKey, text}, {SaveLoadService::OldSavesKey, oldText}}});

        // Read before any play, while the store still shows what the load itself did. There is one
        // place for a broken text, and the current save takes precedence over the old one when
        // both are bad.
        const auto broken = playtest.GetEngine().GetStore().Get(SaveLoadService::BrokenSavesKey);
        if (!IsReadable(text) || SaysItReplaced(playtest, SaveLoadService::SavesKey))
            EXPECT_EQ(broken, text);
        else if (!IsReadable(oldText) || SaysItReplaced(playtest, SaveLoadService::OldSavesKey))
            EXPECT_EQ(broken, oldText);
        else
            EXPECT_EQ(broken, std::nullopt);

        // Errors about the damaged texts are expected. Comparing with this list at the end shows
        // that playing added none.
        const std::vector<std::string> errorsOfTheLoad = playtest.Errors();
        ReturnToMenu(playtest);
        VisitEveryPage(playtest);
        GetToNextBattle(playtest);
        MonkeyReport report;
        RunMonkey(playtest, 10, report);
        // The result has to cope with the numbers too, and a base of any health must fall for it.
        if (playtest.Game().sharedData.InGame)
            playtest.Game().signalBus.Fire(BaseDestroySignal{.IsPlayerBase = seed % 3 == 0});
        ReturnToMenu(playtest);
        EXPECT_EQ(playtest.Errors(), errorsOfTheLoad);
    }

private:
    const std::array<SaveData, 3> _saves{SaveAt(Career::Early), SaveAt(Career::Middle), SaveAt(Career::Completed)};
};

TEST_P(MutatedSavesTest, CanBePlayed) {
    // Series 2, for example, covers seeds 100 to 149 in full, so no two series share a seed.
    for (int seed = GetParam() * SavesInASeries; seed < (GetParam() + 1) * SavesInASeries; ++seed) {
        Random random(seed);
        std::string text = AnyText(random);
        std::string oldText = AnyText(random);
        // The current save, the previous run's, or both.
        if (seed % 4 != 0)
            text = Mutate(text, random);
        // Of every four seeds, remainder 0 damages only the old save, 1 damages both, and 2 and 3
        // damage only the current one.
        if (seed % 4 <= 1)
            oldText = Mutate(oldText, random);

        SCOPED_TRACE(fmt::format("Seed {}\nSaves: {}\nOldSaves: {}", seed, text, oldText));
        EXPECT_NO_THROW(Play(seed, text, oldText));
    }
}

INSTANTIATE_TEST_SUITE_P(Series, MutatedSavesTest, testing::Range(0, Series));

} // namespace
