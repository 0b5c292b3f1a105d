/*
 * Runs the battle checks over a folder of assets and compares the problems they report. The
 * shipped folder must give none. A temporary copy with five planted mistakes must give exactly
 * five, each naming the file and the field.
 */
#include "game/battle/level/TemplateChecks.h"

#include "engine/assets/Assets.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/content/Content.h"
#include "game/content/checks/ContentChecks.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::StartsWith;

namespace {

std::vector<std::string> ProblemsOf(const std::filesystem::path& folder) {
    // The content comes from the shipped folder whatever the argument, so the templates, clips and
    // art are all that a test can spoil.
    const Content content = Content::Load(ASSETS_DIR);
    Assets assets(folder);
    ContentReport report;
    // The checks share one report, so the order of these calls shows in the order of the problems,
    // which the second test compares.
    CheckBattleTemplates(content, assets, report);
    CheckBattleArt(content, assets, report);
    CheckAnimations(content, assets, report);
    return report.Problems();
}

TEST(TemplateChecks, PassOnTheShippedTemplates) {
    EXPECT_THAT(ProblemsOf(ASSETS_DIR), testing::IsEmpty());
}

TEST(TemplateChecks, NameTheFileAndTheField) {
    const TemporaryFolder folder;
    for (const char* part : {"art", "clips", "templates"})
        std::filesystem::copy(std::filesystem::path(ASSETS_DIR) / part, folder.Path() / part,
                              std::filesystem::copy_options::recursive);
    const auto spoil = [&](const char* address, std::string_view good, std::string_view bad) {
        // The text is read in full before the stream below empties the same file. If the good text
        // is not found, replace throws and the test fails instead of passing on an unspoilt file.
        std::string text = AssetFolder(folder.Path()).ReadText(address);
        std::ofstream(folder.Path() / address) << text.replace(text.find(good), good.size(), bad);
    };
    spoil("templates/units/march/clubber.json", "\"light\"", "\"lihgt\"");
    // Puts a digit before the authored number, so that 25, say, would become 425.
    spoil("templates/units/march/archer.json", "\"lowHealthValue\": ", "\"lowHealthValue\": 4");
    spoil("templates/shots/march/stone.json", "RandomRotate", "Wobble");
    spoil("templates/skills/bomb.json", "27", "86");
    // The drawing is spoilt, but the problem is reported under the template that uses it, followed
    // by the drawing's address.
    spoil("art/bases/march/highkeep.svg", "id=\"rubble\"", "id=\"ruin\"");

    EXPECT_THAT(ProblemsOf(folder.Path()),
                testing::ElementsAre(StartsWith("templates/units/march/clubber.json: hitLightEffectName"),
                                     StartsWith("templates/shots/march/stone.json: bulletType"),
                                     StartsWith("templates/units/march/archer.json: lowHealthValue"),
                                     StartsWith("templates/skills/bomb.json: fireFrame"),
                                     StartsWith("templates/bases/march/highkeep.json: art/bases/march/highkeep.svg")));
}

} // namespace
