/*
 * Creates one hidden row and its sub tabs, left hidden until `Show` asks for it.
 */
#include "engine/widgets/Layouts.h"
#include "game/ui/main_menu/tabs/SubButtonsPanel.h"

void SubButtonsPanel::AddRow(std::initializer_list<MainMenuSubScreenType> pages) {
    // The reference stays valid because `_rows` does not grow again before the function ends.
    SubButtonsContainer& row = _rows.emplace_back();
    row.node = &GetNode().CreateInactive<RowLayout>("Row", Fill(), 12).GetNode();
    // It comes up with the tap on its main tab.
    row.node->KeepReady(true);
    for (const MainMenuSubScreenType page : pages) {
        const std::string name = fmt::format("SubTab{}", ToString(page));
        row.subButtons.push_back(&row.node->Create<SubButton>(name, Centered({0, 0}, {230, 80}), _services, page));
    }
}
