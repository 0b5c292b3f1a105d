/*
 * Builds the page's fixed parts once and its cards on demand, as a three-column grid in a box
 * whose height follows the number of rows. Until AddCards sets that height, the box is only as
 * tall as header and footer together.
 */
#include "engine/widgets/Layouts.h"
#include "game/core/SharedData.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/upgrades/CharacterUpgradeContainer.h"
#include "game/ui/main_menu/upgrades/UpgradesSubScreen.h"

namespace {

constexpr int Columns = 3;
constexpr float Spacing = 12;
constexpr float Width = 722;
constexpr float HeaderHeight = 140;
constexpr float FooterHeight = 50;

} // namespace

void UpgradesSubScreen::BuildLayout() {
    _content = &AddFittedBox(GetNode(), {Width, HeaderHeight + FooterHeight});
    Node& panel = AddPanel(*_content, Fill(0, 0, 0, 6)).GetNode();
    _stageNameLabel = &AddLabel(panel, "StageNameLabel", TopBand(56, 20, 40), Theme::OnCream(40));
    _cardsParent =
        &panel.Create<GridLayout>("Cards", Fill(0, HeaderHeight, 0, FooterHeight - 6), Columns, Vec2{Spacing})
             .GetNode();
    // Both labels take the same place, as UpdateHint shows exactly one of them.
    constexpr Placement HintBand = TopBand(52, 76, 30);
    _hintLabel = &AddLabel(panel, "HintLabel", HintBand, Theme::OnCream(26), "upgrades.hint").GetNode();
    _allOwnedLabel = &AddLabel(panel, "AllOwnedLabel", HintBand, Theme::OnCream(26), "upgrades.all_owned").GetNode();
}

void UpgradesSubScreen::AddCards() {
    constexpr Vec2 CardSize = CharacterUpgradeContainer::Size;
    int position = 0;
    for (const int id : _services.sharedData.CurStage().characters) {
        const Character& character = _services.sharedData.CharacterData(id);
        _characterUpgradeContainers.push_back(&_cardsParent->Create<CharacterUpgradeContainer>(
            fmt::format("CharacterUpgradeContainer{}", position), Centered({0, 0}, CardSize), _services, character,
            position));
        ++position;
    }
    // Rounds up to whole rows. The height below then drops one spacing, because gaps lie only
    // between rows: 4 cards make 2 rows, and 140 + 2 * 412 - 12 + 50 = 1002.
    const int rows = (position + Columns - 1) / Columns;
    _content->SetSize({Width, HeaderHeight + rows * (CardSize.y + Spacing) - Spacing + FooterHeight});
}
