#include "engine/widgets/Label.h"
#include "game/signals/FlowSignals.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/main_menu/MainMenuSubScreenBase.h"
#include "tests/scenarios/Scenario.h"

#include <functional>
#include <set>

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

/// Whether the draw list readies the node while it is hidden: below the one inactive node on its way up, which is
/// kept ready.
bool IsReadiedOrShown(const Node& node) {
    const Node* inactive = nullptr;
    for (const Node* up = &node; up; up = up->Parent()) {
        if (up->IsActive())
            continue;
        if (inactive)
            return false;
        inactive = up;
    }
    return !inactive || inactive->IsKeptReady();
}

/// The paths of the nodes with something to draw that are shown, or readied while hidden. A page may build its nodes
/// again, under the same names.
std::set<std::string> ReadiedOrShown(const Node& root) {
    std::set<std::string> nodes;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.Drawables().empty() && IsReadiedOrShown(node))
            nodes.insert(node.Path());
        for (const Node* child : node.Children())
            visit(*child);
    };
    visit(root);
    return nodes;
}

std::vector<std::string> ShownPaths(const Node& root) {
    std::vector<std::string> paths;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.IsActiveInScene())
            return;
        if (!node.Drawables().empty())
            paths.push_back(node.Path());
        for (const Node* child : node.Children())
            visit(*child);
    };
    visit(root);
    return paths;
}

struct HiddenPage {
    MainMenuSubScreenType page;
    std::vector<const char*> tabs;
};

// The tabs, where a test's listing would show its bytes.
void PrintTo(const HiddenPage& hidden, std::ostream* out) {
    for (const char* tab : hidden.tabs)
        *out << (tab == hidden.tabs.front() ? "" : " ") << tab;
}

class ReadyPages : public Scenario {
protected:
    const Node& PageNode(MainMenuSubScreenType page) { return Game().uiService.MainMenu().Page(page).GetNode(); }

    /// The page while hidden already holds what a tap on its tab then shows, and is readied, and so is whatever
    /// else the tap brings up.
    void ExpectReady(const HiddenPage& hidden) {
        const Node& page = PageNode(hidden.page);
        ASSERT_FALSE(page.IsActive());
        const std::string ahead = Contents(page);
        const Node& menu = Game().uiService.MainMenu().GetNode();
        const std::set<std::string> readied = ReadiedOrShown(menu);
        for (const char* tab : hidden.tabs)
            Tap(tab);
        ASSERT_TRUE(page.IsActiveInScene());
        EXPECT_EQ(ahead, Contents(page));
        for (const std::string& shown : ShownPaths(menu))
            // The main tabs share their two plates, and show both all the time.
            EXPECT_TRUE(readied.contains(shown) || shown.find("/MainButtonsPanel/") != std::string::npos)
                << shown << " was not readied";
    }

    void ChangeLanguage(const char* button) {
        Tap("SettingsButton");
        Tap("LanguageButton");
        Tap(button);
        Tap("ChoseLanguageScreen/CloseButton");
        Tap("Settings/CloseButton");
    }
};

class EachPage : public ReadyPages, public testing::WithParamInterface<HiddenPage> {};

TEST_P(EachPage, IsSetForTheStageBeforeItsTabIsTapped) {
    Start([](SaveData& save) { SetStage(save, 6); });
    if (GetParam().page == Shop) {
        // Its ad comes ready a few frames after the first menu has readied the pages, and only a shown page asks
        // again. The menu that a battle leaves for readies them with the ad ready. The other pages are checked on the
        // first menu, as the start readies them.
        ASSERT_TRUE(Player().WaitUntil([&] { return Game().adsService.IsRewardedAdReady(); }));
        StartBattle();
        QuitBattle();
    }
    ExpectReady(GetParam());
}

TEST_P(EachPage, FollowsAChangeOfLanguageBeforeItsTabIsTapped) {
    Start([](SaveData& save) { SetStage(save, 6); });
    ChangeLanguage("GermanButton");
    ExpectReady(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, EachPage,
                         testing::Values(HiddenPage{Upgrades, {"TabUpgrades", "SubTabUpgrades"}},
                                         HiddenPage{Evolution, {"TabUpgrades", "SubTabEvolution"}},
                                         HiddenPage{BaseUpgrade, {"TabBaseUpgrades"}},
                                         HiddenPage{Skills, {"TabBaseUpgrades", "SubTabSkills"}},
                                         HiddenPage{Cards, {"TabBaseUpgrades", "SubTabCards"}},
                                         HiddenPage{Timeline, {"TabTimeline"}}, HiddenPage{Shop, {"TabShop"}}),
                         // Named after the control that opens the page last.
                         [](const testing::TestParamInfo<HiddenPage>& info) { return info.param.tabs.back(); });

TEST_F(ReadyPages, TheUnitsFollowAnEvolutionMadeOnTheirNeighbouringPage) {
    Start([](SaveData& save) { save.coins = 1'000'000; });
    Tap("TabUpgrades");
    Tap("SubTabEvolution");
    Tap("EvaluateButton");
    ExpectReady({Upgrades, {"SubTabUpgrades"}});
}

} // namespace
