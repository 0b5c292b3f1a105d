#include "engine/base/Enum.h"
#include "engine/platform/SqliteStore.h"
#include "game/content/LanguageType.h"
#include "tests/scenarios/endurance/Endurance.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/SaveEdits.h"
#include "tools/playtest/autoplay/Recovery.h"
#include "tools/playtest/monkey/Monkey.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

constexpr int Series = IsSanitized ? 3 : 10;
constexpr int KillsInASeries = IsSanitized ? 2 : 10;
constexpr int LatestKillFrame = 60 * 60;

using Texts = std::map<std::string, std::string>;

Texts TextsOf(const KeyValueStore& store) {
    Texts texts;
    for (const char* key :
         {SaveLoadService::SavesKey, SaveLoadService::OldSavesKey, SaveLoadService::BrokenSavesKey, LanguageKey})
        if (const auto text = store.Get(key))
            texts[key] = *text;
    return texts;
}

Texts TextsIn(const TemporaryFolder& folder) {
    Log log;
    return TextsOf(SqliteStore(folder.Path(), log));
}

/// Starts the game and lets the monkey play at least that many frames, calling back after each, the first included.
void Play(const PlaytestOptions& options, int frames, const std::function<void(Playtest&)>& afterFrame) {
    Playtest playtest(options);
    int finished = 0;
    const auto onFrame = [&] {
        ++finished;
        afterFrame(playtest);
    };
    onFrame();
    const Subscription watching = playtest.FrameEnds.Subscribe(onFrame);
    for (MonkeyReport report; finished < frames;)
        RunMonkey(playtest, 20, report);
}

/// Plays in a process of its own, which is killed from outside, in the middle of whatever it does, soon after it has
/// finished that many frames. Returns how many it did finish.
int PlayUntilKilled(const PlaytestOptions& options, int frames) {
    void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& finished = *new (shared) std::atomic_int(0);
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        [&]() noexcept { Play(options, 100 * LatestKillFrame, [&](Playtest&) { ++finished; }); }();
        _exit(0);
    }

    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (finished >= frames)
            kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself";
    const int count = finished;
    munmap(shared, sizeof(std::atomic_int));
    return count;
}

/// What the same game, left alive, has saved by the end of that frame and of the next. The kill may have come between
/// the next one's commit and its end.
std::vector<Texts> SavedAround(const PlaytestOptions& options, int frame) {
    std::vector<Texts> saved;
    int finished = 0;
    Play(options, frame + 1, [&](Playtest& playtest) {
        if (++finished == frame || finished == frame + 1)
            saved.push_back(TextsOf(playtest.GetEngine().GetStore()));
    });
    return saved;
}

class KillTest : public testing::TestWithParam<int> {};

// Each start goes on from what the kill before it left.
TEST_P(KillTest, LosesNothing) {
    const int series = GetParam();
    const TemporaryFolder folder;
    Random random(series);
    Texts before{{SaveLoadService::SavesKey, TextOf(SaveAt(EnumValues<Career>()[series % 3]))}};

    for (int round = 0; round < KillsInASeries; ++round) {
        const PlaytestOptions inFolder{.launch = {.dataFolder = folder.Path()},
                                       .seed = static_cast<std::uint64_t>(series * KillsInASeries + round),
                                       .clock = VirtualDevice::DefaultTime + round * 10 * 3600};
        PlaytestOptions killed = inFolder;
        killed.launch.cheats = series % 2 == 1;
        if (round == 0)
            killed.stored = before;
        const int frames = PlayUntilKilled(killed, random.Range(1, LatestKillFrame));
        SCOPED_TRACE(fmt::format("Seed {}, killed after {} frames", killed.seed, frames));

        PlaytestOptions twin = killed;
        twin.launch.dataFolder.clear();
        twin.stored = before;
        ASSERT_THAT(TextsIn(folder), testing::AnyOfArray(SavedAround(twin, frames)));

        Playtest restarted(inFolder);
        GetToNextBattle(restarted);
        ASSERT_THAT(restarted.Errors(), testing::IsEmpty());
        before = TextsOf(restarted.GetEngine().GetStore());
    }
}

INSTANTIATE_TEST_SUITE_P(Series, KillTest, testing::Range(0, Series));

} // namespace
