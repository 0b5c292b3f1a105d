/*
 * Builds one upgrade card: a tinted icon tile on the left, the name and description beside it, and
 * the current value and the price button along the bottom. The constructor sets the parts that
 * stay as they are, while `Init` refills the value, the price and whether it can be bought.
 */
#include "game/ui/main_menu/base_upgrade/BaseUpgradeContainer.h"

#include "game/ui/kit/Punch.h"
#include "game/ui/kit/Texts.h"

BaseUpgradeContainer::BaseUpgradeContainer(Node& node, std::string_view icon, Color color, const std::string& key)
    : Component(node) {
    AddWell(node, "Well", Fill());
    Node& tile = AddTile(node, "Tile", At(Anchor::Left, {112, 0}, {192, 208}), color).GetNode();
    AddHalo(tile, Centered({0, 0}, {160, 160}));
    // The icon is kept rather than its tile, so that the upgrade animation punches the picture and
    // leaves the tile and halo still.
    _icon = &AddIcon(tile, icon, Centered({0, 0}, {136, 136})).GetNode();

    AddLabel(node, "NameLabel", Fill(228, 14, 16, 180), Theme::OnCream(36, Anchor::Left), key);
    AddLabel(node, "DescriptionLabel", Fill(228, 58, 16, 120), Theme::OnCream(25, Anchor::TopLeft),
             key + ".description");
    _profitLabel = &AddLabel(node, "ProfitLabel", At(Anchor::BottomLeft, {324, 62}, {192, 80}),
                             Theme::Outlined(50, White, Anchor::Left));
    _upgradeButton = &node.Create<PriceButton>("UpgradeButton", At(Anchor::BottomRight, {-124, 60}, {216, 92}));
}

void BaseUpgradeContainer::Init(std::string_view profitText, std::string_view costText, bool canBuy) {
    _profitLabel->SetText(profitText);
    _upgradeButton->SetPrice(WithEmoji(Emoji::Coin, costText), canBuy);
}

void BaseUpgradeContainer::PlayUpgradeAnimation() {
    Punch(*_icon, 1.3f);
    Punch(_profitLabel->GetNode(), 1.15f);
}
