/*
 * Checks how a start copes with bad input: broken content has to stop it with a message that names
 * the place, while an odd save or setting has to be tolerated. The options are filled in before
 * the Playtest is built, because the start reads them.
 */
#include "engine/assets/AssetFolder.h"
#include "tests/scenarios/Scenario.h"

#include <climits>
#include <fstream>

using namespace testing;

namespace {

using StartUp = Scenario;

TEST_F(StartUp, StopsAtBadContentAndNamesTheFileAndTheField) {
    const TemporaryFolder folder;
    // The mistakes are made in a copy, so the real assets stay untouched for other tests.
    std::filesystem::copy(ASSETS_DIR, folder.Path(), std::filesystem::copy_options::recursive);
    options.launch.assetsFolder = folder.Path();

    // `good` must occur in the file, or the replace below throws. `named` is where the mistake is
    // noticed, which can be another file: a text key misspelt in English.txt is reported for the
    // skill that refers to it.
    const struct {
        const char *file, *good, *bad, *named;
    } mistakes[] = {
        {"data/cards.json", "\"intId\": 1", "\"intId\": 0", "data/cards.json: cardsData[1].intId"},
        {"data/sounds.json", "click.ogg", "clack.ogg", "data/sounds.json: soundsData[0].soundLink"},
        {"text/English.txt", "skill.arrows =", "skill.arows =", "data/skills.json: skills[0].localizationKey"},
        {"templates/units/march/clubber.json", "\"light\"", "\"lihgt\"", "clubber.json: hitLightEffectName"},
        {"templates/level.json", "#puff", "#pfuf", "templates/level.json: bases.destroyParticles[1].pictures"},
        {"art/bases/march/highkeep.svg", "id=\"rubble\"", "id=\"ruin\"", "highkeep.svg: no piece \"rubble\""},
        {"data/units/march.json", "\"speed\"", "\"enemyWalkAnimationId\": 9, \"speed\"",
         "data/units/march.json: [0].enemyWalkAnimationId"},
    };
    for (const auto& mistake : mistakes) {
        const std::string sound = AssetFolder(ASSETS_DIR).ReadText(mistake.file);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game reads it. The last line of the loop puts the sound text back, so mistakes do
        // not add up.
        std::ofstream(folder.Path() / mistake.file)
            << std::string(sound).replace(sound.find(mistake.good), std::strlen(mistake.good), mistake.bad);
        EXPECT_THAT([&] { Playtest{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.named)));
        std::ofstream(folder.Path() / mistake.file) << sound;
    }
}

TEST_F(StartUp, AnUnknownStoredLanguageShowsEnglish) {
    // The locale asks for another language, so English cannot have come from the device.
    options.locale = "de";
    options.stored["Language"] = "Elvish";
    Start();
    EXPECT_EQ(Game().localization.Language(), "English");
}

TEST_F(StartUp, AGlobalStageAheadOfThePlayerDoesNotEvolveOutOfItsTimeline) {
    Start([](SaveData& save) {
        // With six stages to a timeline, stage 18 is the first of timeline 3. One evolution has to
        // move the player to stage 1 there, although the global stage is already 23. The coins
        // rule out the price as an obstacle.
        SetStage(save, 18);
        save.globalStage = 23;
        save.coins = INT_MAX;
    });
    for (const char* control : {"TabUpgrades", "SubTabEvolution", "EvaluateButton", "TabShop"})
        Tap(control);
    EXPECT_EQ(Save().timeLinesData[3].playerStageId, 1);
    EXPECT_EQ(Save().globalStage, 23);
}

} // namespace
