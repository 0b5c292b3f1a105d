/*
 * Builds the header's widgets for the constructor and stores the pointers that the panel's other
 * methods use without a null check.
 */
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/top/TopPanel.h"

void TopPanel::BuildLayout() {
    Node& panel = GetNode();
    const auto addCounter = [&](std::string name, std::string_view icon, float x) {
        Node& pill = AddWell(panel, name, At(Anchor::TopLeft, {x, -54}, {172, 54}), Theme::Shade).GetNode();
        return std::pair(&AddIcon(pill, icon, At(Anchor::Left, {6, 0}, {72, 72})).GetNode(),
                         &AddLabel(pill, name + "Label", Fill(44, 0, 10, 0), Theme::Outlined(34)));
    };
    // The pair is built icon first and label second, so the members must be tied in that order.
    std::tie(_coinIcon, _coinsLabel) = addCounter("Coins", "coin", 128);
    std::tie(_crystalIcon, _crystalsLabel) = addCounter("Crystals", "crystal", 340);

    _settingsButton =
        &AddIconButton(panel, "SettingsButton", At(Anchor::TopRight, {-60, -58}, {88, 88}), ButtonColor::Blue, "gear");

    _mainLabel = &AddRibbon(panel, At(Anchor::Top, {0, -142}, {400, 76}));
    _mainLabel->GetNode().SetName("MainLabel");
    // AddRibbon hands back the label, and the ribbon is that label's parent, so hiding it takes
    // the title along.
    _ribbon = _mainLabel->GetNode().Parent();
}
