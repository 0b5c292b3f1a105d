/*
 * Lays out the bar's background and the five main tabs, and fills the map through which the panel
 * finds them. The tabs stand in the order of the `addTab` calls, whatever the order of the map.
 */
#include "engine/widgets/Layouts.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/tabs/MainButtonsPanel.h"

void MainButtonsPanel::BuildLayout() {
    Node& panel = GetNode();
    panel.Create<Image>("Edge", Fill(0, 0, 0, -100), Theme::Ink);
    // Starts 5 units below the top of the edge image, which leaves a thin line of it in view.
    panel.Create<Image>("Back", Fill(0, 5, 0, -100), Rgb(0x372a5c));

    Node& row = panel.Create<RowLayout>("Tabs", Fill(), 3, Anchor::Bottom).GetNode();
    const auto addTab = [&](MainButtonType type, MainMenuSubScreenType page, std::string_view icon) {
        const std::string name = fmt::format("Tab{}", ToString(type));
        _buttons[type] = &row.Create<MainButton>(name, Centered({0, 0}, {146, 114}), type, page, icon);
    };
    addTab(MainButtonType::Shop, MainMenuSubScreenType::Shop, "shop");
    // A tab with sub tabs must be given the first page of its row, since the row is looked up by
    // it.
    addTab(MainButtonType::Upgrades, MainMenuSubScreenType::Upgrades, "helmet");
    addTab(MainButtonType::Battle, MainMenuSubScreenType::Battle, "swords");
    addTab(MainButtonType::BaseUpgrades, MainMenuSubScreenType::BaseUpgrade, "tower");
    addTab(MainButtonType::Timeline, MainMenuSubScreenType::Timeline, "hourglass");
}
