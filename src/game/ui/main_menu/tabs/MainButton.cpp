/*
 * Stacks two plates, an emblem and a badge, and switches between them by turning nodes on and off.
 * Selection, badge and lock touch separate nodes, so the three setters can be called in any order;
 * the panel that owns the tab decides their values.
 */
#include "game/ui/main_menu/tabs/MainButton.h"

#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/MenuMetrics.h"

MainButton::MainButton(Node& node, MainButtonType type, MainMenuSubScreenType page, std::string_view icon)
    : Button(node), _buttonType(type), _subScreenToOpen(page) {
    // The plates run on below the screen's edge, so that a tab has no lower corners.
    const auto addPlate = [&](std::string name, std::string_view picture, float rise) {
        // Negative insets push an edge outwards: `rise` lifts the top, and 60 lowers the bottom.
        return &Face()
                    .Create<Image>(std::move(name), Fill(0, -rise, 0, -60), UiPicture(node, picture), NineSlice{36})
                    .GetNode();
    };
    _inActiveImage = addPlate("InActiveImage", "buttons/purple", 0);
    _activeImage = addPlate("ActiveImage", "buttons/yellow", MenuMetrics::SelectedTabRise + 8);
    _emblem = &Face().AddChild("Emblem", Centered({0, 0}, {80, 80}));
    _mainImage = &AddIcon(*_emblem, icon, Fill()).GetNode();
    _lockedImage = &AddIcon(*_emblem, "lock", Fill(6)).GetNode();
    _alertImage = &AddBadge(Face(), At(Anchor::TopRight, {-22, -8}, {42, 42}));
}

void MainButton::SetStatus(bool selected) {
    _activeImage->SetActive(selected);
    _inActiveImage->SetActive(!selected);
    // The emblem shifts by 16 units and grows by a quarter to suit the taller plate of a selected
    // tab.
    _emblem->SetY(selected ? 8 : -8);
    _emblem->SetScale(selected ? 1.25f : 1);
}

void MainButton::SetAlertStatus(bool alert) {
    _alertImage->SetActive(alert);
}

// The padlock takes the icon's place inside the emblem, so it moves and scales with the selection
// as well.
void MainButton::SetOpenedStatus(bool isOpened) {
    _mainImage->SetActive(isOpened);
    _lockedImage->SetActive(!isOpened);
    SetInteractable(isOpened);
}
