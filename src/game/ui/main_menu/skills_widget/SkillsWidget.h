#pragma once

#include "game/battle/skills/SkillButton.h"
#include "game/ui/View.h"

/// The skill button, 130 by 130. In the menu it opens the skills page; in a battle it uses the equipped skill.
class SkillsWidget : public View, public SkillButton {
public:
    SkillsWidget(Node& node, const GameServices& services);

    void Init(bool isSkillsOpened, const Skill* skill) override;
    void Dispose() override;
    void StartBounceAnimation() override;

private:
    void BuildLayout();
    Task LoadSkillSprite(std::string link);
    void StopBouncing();
    void OnUseSkillButtonClicked();

    Image* _skillImage = nullptr;
    Button* _skillUseButton = nullptr;
    Node* _inactiveContainer = nullptr;
    Node* _activeContainer = nullptr;

    const Skill* _currentSkill = nullptr;
};
