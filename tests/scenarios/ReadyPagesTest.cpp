#include "engine/widgets/Label.h"
#include "game/signals/FlowSignals.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/main_menu/MainMenuSubScreenBase.h"
#include "tests/scenarios/Scenario.h"

#include <functional>

namespace {

using enum MainMenuSubScreenType;

/// What a page holds below its own node: names, which are active, and the texts of labels.
std::string Contents(const Node& page) {
    std::string contents;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        for (const Node* child : node.Children()) {
            contents += child->Name() + (child->IsActive() ? "+" : "-");
            if (const Label* label = child->Find<Label>())
                contents += "'" + label->Text() + "'";
            contents += "\n";
            visit(*child);
        }
    };
    visit(page);
    return contents;
}

struct HiddenPage {
    MainMenuSubScreenType page;
    std::vector<const char*> tabs;
};

class ReadyPages : public Scenario {
protected:
    const Node& PageNode(MainMenuSubScreenType page) { return Game().uiService.MainMenu().Page(page).GetNode(); }

    /// The page while hidden already holds what a tap on its tab then shows.
    void ExpectReady(const HiddenPage& hidden) {
        const Node& page = PageNode(hidden.page);
        ASSERT_FALSE(page.IsActive());
        const std::string ahead = Contents(page);
        for (const char* tab : hidden.tabs)
            Tap(tab);
        ASSERT_TRUE(page.IsActiveInScene());
        EXPECT_EQ(ahead, Contents(page));
    }
};

class EachPage : public ReadyPages, public testing::WithParamInterface<HiddenPage> {};

TEST_P(EachPage, IsSetForTheStageBeforeItsTabIsTapped) {
    Start([](SaveData& save) { SetStage(save, 6); });
    ExpectReady(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, EachPage,
                         testing::Values(HiddenPage{Upgrades, {"TabUpgrades", "SubTabUpgrades"}},
                                         HiddenPage{Evolution, {"TabUpgrades", "SubTabEvolution"}},
                                         HiddenPage{Timeline, {"TabTimeline"}}));

TEST_F(ReadyPages, TheUnitsFollowAnEvolutionMadeOnTheirNeighbouringPage) {
    Start([](SaveData& save) { save.coins = 1'000'000; });
    Tap("TabUpgrades");
    Tap("SubTabEvolution");
    Tap("EvaluateButton");
    ExpectReady({Upgrades, {"SubTabUpgrades"}});
}

} // namespace
