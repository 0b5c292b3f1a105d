#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScrollView.h"
#include "game/content/Content.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/skills/EquippedSkillContainer.h"
#include "game/ui/main_menu/skills/SkillContainer.h"
#include "game/ui/main_menu/skills/SkillsSubScreen.h"

void SkillsSubScreen::BuildLayout() {
    constexpr float EquippedHeight = 180;
    constexpr int Columns = 3;
    constexpr float Gap = 12;

    Node& page = GetNode();
    _equippedSkillContainer =
        &page.Create<EquippedSkillContainer>("EquippedSkillContainer", TopBand(EquippedHeight, 10, 16), _services);

    Node& panel = AddPanel(page, Fill(16, EquippedHeight + 20, 16, 12)).GetNode();
    Node& content = panel.Create<ScrollView>("ScrollView", Fill(14, 7, 14, 19), ScrollAxis::Vertical).Content();
    const int rows = (static_cast<int>(_services.content.skills.skills.size()) + Columns - 1) / Columns;
    content.SetSize({content.Size().x, static_cast<float>(rows) * (SkillContainer::Size.y + Gap) + Gap + 8});

    _skillsContainersParent = &content.AddChild("Skills", Fill());
    _skillsContainersParent->Add<GridLayout>(Columns, Vec2{Gap});
}
