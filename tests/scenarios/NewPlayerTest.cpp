/*
 * Lets the autoplayer play a fresh save and checks what comes of it: every tutorial step reported
 * once and in order, progress that outlives a killed game, and a game that goes on after random
 * taps. The tests don't script the taps themselves, so they compare against the content tables,
 * the autoplayer's report or a copy of the save.
 */
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/autoplay/Autoplay.h"
#include "tools/playtest/autoplay/Recovery.h"
#include "tools/playtest/monkey/Monkey.h"

namespace {

using NewPlayer = Scenario;

TEST_F(NewPlayer, IsLedThroughEveryStepOfAllSixLessons) {
    StartNew();
    const std::vector<TutorialData>& lessons = Game().content.tutorial.tutorialDatas;
    // The stage limit is a second way out: if a lesson never comes due, the comparison of events
    // fails instead of the loop going on.
    while (Save().tutorialStep < std::ssize(lessons) && Save().globalStage < 3)
        Autoplay(Player(), AutoplayGoal::Battles(1));

    std::vector<std::string> expected;
    for (std::size_t index = 0; index < lessons.size(); ++index)
        for (const TutorialStep& step : lessons[index].tutorialSteps)
            expected.push_back(fmt::format("end_tutorial_step: Step index: {}, Sub step index: {}, Step name: {}",
                                           index, step.stepId, lessons[index].tutorialName));
    std::vector<std::string> events = TakeEvents();
    // Other events may come between the steps, but a step that is missing, repeated or out of
    // order fails the comparison.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("end_tutorial_step"); });
    EXPECT_EQ(events, expected);
    EXPECT_EQ(StoredSave().tutorialStep, 6);
}

TEST_F(NewPlayer, EvolvesAndFindsTheProgressAfterARestart) {
    StartNew();
    const AutoplayReport report = Autoplay(Player(), AutoplayGoal::Stage(1));
    // A copy, taken before the kill, since Save() afterwards shows what the new run has loaded.
    const SaveData before = Save();
    Player().KillAndRestart();
    WaitForMenu();

    EXPECT_EQ(Save().globalStage, 1);
    EXPECT_EQ(Save().playedTimes, report.total.battles);
    EXPECT_EQ(Save().timeLinesData, before.timeLinesData);
    EXPECT_EQ(Save().coins, before.coins);
    EXPECT_EQ(Save().crystals, before.crystals);
    EXPECT_EQ(Save().tutorialStep, before.tutorialStep);
    // One session from StartNew and one from the restart.
    EXPECT_EQ(Save().sessionsCount, 2);
}

TEST_F(NewPlayer, WhoTapsAtRandomBetweenBattlesStillGetsOn) {
    StartNew();
    MonkeyReport report;
    for (int round = 0; round < 6; ++round) {
        RunMonkey(Player(), 8, report);
        ReturnToMenu(Player());
        Autoplay(Player(), AutoplayGoal::Battles(1));
    }
    Autoplay(Player(), AutoplayGoal::Stage(1));
}

} // namespace
