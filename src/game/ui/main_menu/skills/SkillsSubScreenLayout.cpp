/*
 * Lays out the page as a band for the equipped skill above a scrolling grid of cards. The grid's
 * height is worked out from the number of skills, and it limits both the page and the scrolled
 * content.
 */
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScrollView.h"
#include "game/content/Content.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/skills/EquippedSkillContainer.h"
#include "game/ui/main_menu/skills/SkillContainer.h"
#include "game/ui/main_menu/skills/SkillsSubScreen.h"

void SkillsSubScreen::BuildLayout() {
    constexpr float EquippedHeight = 168;
    constexpr float ListTop = EquippedHeight + 8;
    /// What the list's panel takes of its height.
    constexpr float RimTop = 7, RimBottom = 19;
    constexpr int Columns = 3;
    constexpr float Gap = 12;

    // Rounds up, so a part-filled last row still counts: 7 skills give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(_services.content.skills.skills.size()) + Columns - 1) / Columns;
    // Three rows take 3 * (284 + 12) + 12 + 8 = 908, and the page then asks for 176 + 7 + 908 + 19
    // = 1110.
    const float listHeight = static_cast<float>(rows) * (SkillContainer::Size.y + Gap) + Gap + 8;
    // No taller than the whole list; on a shorter screen the list scrolls.
    Node& page = AddFittedBox(GetNode(), {718, ListTop + RimTop + listHeight + RimBottom}, 0);
    _equippedSkillContainer =
        &page.Create<EquippedSkillContainer>("EquippedSkillContainer", TopBand(EquippedHeight), _services);

    Node& panel = AddPanel(page, Fill(0, ListTop, 0, 0)).GetNode();
    Node& content =
        panel.Create<ScrollView>("ScrollView", Fill(14, RimTop, 14, RimBottom), ScrollAxis::Vertical).Content();
    // Only the height is replaced; the width stays as the scroll view set it.
    content.SetSize({content.Size().x, listHeight});
    _skillsContainersParent = &content.AddChild("Skills", Fill());
    _skillsContainersParent->Add<GridLayout>(Columns, Vec2{Gap});
}
