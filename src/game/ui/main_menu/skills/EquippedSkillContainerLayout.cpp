/*
 * Builds two contents on one panel, one for a chosen skill and one for none, of which `Init` shows
 * one at a time. Both use the same placements, so the texts keep their place when the contents
 * switch.
 */
#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/skills/EquippedSkillContainer.h"

void EquippedSkillContainer::BuildLayout() {
    constexpr Vec2 Slot{98, 5};
    // Stretches with the panel: 206 narrower and shifted right by 79, it leaves 103 + 79 = 182 on
    // the left and 103 - 79 = 24 on the right, the same margins as `Description`.
    constexpr Placement Name = {{0, 1}, {1, 1}, Anchor::Center, {79, -40}, {-206, 50}};
    constexpr Placement Description = Fill(182, 64, 24, 22);
    constexpr TextStyle NameStyle = Theme::Outlined(38, Theme::Gold, Anchor::Left);
    constexpr TextStyle DescriptionStyle = Theme::OnCream(25, Anchor::Left);

    Node& panel = AddPanel(GetNode(), Fill()).GetNode();

    Node& equipped = panel.AddChild("Equipped", Fill());
    AddRays(equipped, At(Anchor::Left, Slot, {164, 164}));
    Node& ring =
        equipped.Create<Image>("Ring", At(Anchor::Left, Slot, {128, 128}), UiPicture(panel, "frames/skill_ring"))
            .GetNode();
    _chosenSkillImage = &ring.Create<Image>("ChosenSkillImage", Centered({0, 2}, {103, 103}));
    _chosenSkillNameLabel = &AddLabel(equipped, "ChosenSkillNameLabel", Name, NameStyle);
    _chosenSkillDescriptionLabel = &AddLabel(equipped, "ChosenSkillDescriptionLabel", Description, DescriptionStyle);
    _equippedSkillContainer = &equipped;

    Node& empty = panel.AddChild("Unequipped", Fill());
    empty.Create<Image>("Slot", At(Anchor::Left, Slot, {122, 122}), UiPicture(panel, "frames/skill_slot"));
    AddLabel(empty, "TitleLabel", Name, Theme::Outlined(38, White, Anchor::Left), "skills.none");
    AddLabel(empty, "HintLabel", Description, DescriptionStyle, "skills.none.hint");
    _unequippedSkillContainer = &empty;
}
