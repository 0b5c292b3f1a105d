/*
 * Stacks the two upgrade cards in one panel. The first band ends at 28 + 240 = 268 and the second
 * starts at 286, which leaves a gap of 18; a change of height must move the second.
 */
#include "game/ui/main_menu/base_upgrade/BaseUpgradeContainer.h"
#include "game/ui/main_menu/base_upgrade/BaseUpgradeSubScreen.h"

void BaseUpgradeSubScreen::BuildLayout() {
    Node& panel = AddPanel(AddFittedBox(GetNode(), {722, 576}), Fill(0, 0, 0, 6)).GetNode();
    _foodUpgradeContainer = &panel.Create<BaseUpgradeContainer>("FoodUpgradeContainer", TopBand(240, 28, 26), "meat",
                                                                Theme::ForSale, "base_upgrade.food");
    _healthUpgradeContainer = &panel.Create<BaseUpgradeContainer>("HealthUpgradeContainer", TopBand(240, 286, 26),
                                                                  "heart", Theme::Owned, "base_upgrade.health");
}
