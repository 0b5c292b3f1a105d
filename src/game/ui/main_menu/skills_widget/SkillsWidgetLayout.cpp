/*
 * Builds the button's two faces, an empty slot with a plus and a ring around the skill's picture,
 * on top of each other for Init to switch between.
 */
#include "game/ui/kit/Kit.h"
#include "game/ui/main_menu/skills_widget/SkillsWidget.h"

void SkillsWidget::BuildLayout() {
    _skillUseButton = &GetNode().Create<Button>("SkillUseButton", Fill());
    Node& face = _skillUseButton->Face();

    _inactiveContainer =
        &face.Create<Image>("InactiveContainer", Fill(6), UiPicture(face, "frames/skill_slot")).GetNode();
    AddIcon(*_inactiveContainer, "plus", Centered({0, 0}, {52, 52}));

    _activeContainer = &face.Create<Image>("ActiveContainer", Fill(), UiPicture(face, "frames/skill_ring")).GetNode();
    _skillImage = &_activeContainer->Create<Image>("SkillImage", Centered({0, 2}, {104, 104}));
}
